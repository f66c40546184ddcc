#pragma once
// The dark full-screen fader behind a popup. Only the first tap counts.

#include "engine/Engine.h"

namespace engine {
class Button;
}

namespace Tansy::Popups {

class Popup;

// A tap runs the popup's fader and close-button hooks and closes it.
class ClosingFader : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    engine::Ref<Popup> parentPopup;
    engine::Ref<engine::Button> faderButton;
    template <class V>
    void Fields(V& v) {
        v("faderButton", faderButton);
    }
    void Awake() override;

private:
    void OnTap();
};

}  // namespace Tansy::Popups

namespace Tansy {

// A tap only runs the popup's fader hook (popups that move on to their next step).
class NextActionFader : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    engine::Ref<Popups::Popup> parentPopup;
    engine::Ref<engine::Button> faderButton;
    template <class V>
    void Fields(V& v) {
        v("faderButton", faderButton);
    }
    void Awake() override;

private:
    void OnTap();
};

}  // namespace Tansy
