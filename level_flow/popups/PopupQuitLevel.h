#pragma once
// The quit confirmation inside a level: play on, or give the level up and see the retry screen. The level
// stays paused while it shows, and behind the retry screen after a quit.

#include "engine/Engine.h"
#include "foundation/popups/Popup.h"

namespace engine {
class Button;
}

namespace Tansy::Popups {

class PopupQuitLevel : public Popup {
public:
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> quitButton;
    bool hasQuit = false;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("continueButton", continueButton);
        v("quitButton", quitButton);
    }

    void OnInitialized(const PopupParams& param) override;
    void PlayGame(bool toClose);
    void QuitGame();
    void FaderPressedOnAction() override;
    void ActionAfterClose() override;
    void OnDestroy() override;
};

}  // namespace Tansy::Popups
