#pragma once
// Base of every dialog window. A popup is made from its template by the popup controller, animates in
// with the clip registered as "Show" and out with "Hide", blocks the HUD's input while it animates and
// is destroyed when it has closed. Concrete popups fill in the virtual hooks.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/popups/PopupType.h"

namespace Tansy::Popups {

// Positional open parameters; each popup type defines their meaning. A value of another type than the
// one a popup expects counts as absent.
using PopupParams = std::vector<std::any>;

template <class T>
const T* ParamAt(const PopupParams& param, size_t index) {
    return index < param.size() ? std::any_cast<T>(&param[index]) : nullptr;
}

class PopupController;

class Popup : public engine::Component {
public:
    PopupType popupType = PopupType::PopupTaskTablet;
    bool hasFader = false;
    bool hidesTopHUD = false;
    bool hidesBottomHUD = false;
    bool closeSelfOnShow = false;
    float closeSelfAfter = 0;
    std::string showAnimation;  // clip paths; empty means the controller's default
    std::string hideAnimation;
    bool overrideAnimation = false;
    bool playShowBackwards = false;
    bool playHideBackwards = false;
    std::function<void()> onCloseCallback;
    std::function<void()> onShowCallback;
    bool isClosing = false;
    bool skipBlockingInput = false;
    bool isInitialized = false;

    template <class V>
    void Fields(V& v) {
        v("hasFader", hasFader);
        v("hidesTopHUD", hidesTopHUD);
        v("hidesBottomHUD", hidesBottomHUD);
        v("closeSelfOnShow", closeSelfOnShow);
        v("closeSelfAfter", closeSelfAfter);
        v("showAnimation", showAnimation);
        v("hideAnimation", hideAnimation);
        v("overrideAnimation", overrideAnimation);
        v("playShowBackwards", playShowBackwards);
        v("playHideBackwards", playHideBackwards);
        v("skipBlockingInput", skipBlockingInput);
    }

    bool FaderSpawned() const { return faderSpawned_; }

    // Hooks, base behaviour as noted.
    virtual void CloseButtonAction() {}
    virtual void FaderPressedOnAction() {}
    // After the show animation: the show callback, the "PopupOpened" event, the self-close.
    virtual void OnShow(const PopupParams& param);
    // Plays the hide animation (input blocked meanwhile), then ActionAfterClose.
    virtual engine::Routine OnClose();
    // Unblocks input and calls ActionAfterClose.
    virtual void OnCloseInstant();
    virtual void OnInitialized(const PopupParams& /*param*/) {}
    virtual void ActionAfterClose() {}
    virtual void ActionAfterOpen() {}

    // The show routine; the controller runs it.
    engine::Routine Show(PopupParams param, bool instant);
    void Close();
    void CloseInstant();
    // A callback that closes this popup if it still exists when it runs, for buttons, tutorials, item
    // flights and replies that may outlive it.
    std::function<void()> Closer();
    void Initialize(const PopupParams& param, std::function<void()> onClose, std::function<void()> onShow);
    void TryToggleAnimBlock(bool blocking);
    // Plays "Hide" and returns its length in seconds.
    float PlayClosingAnimation();
    engine::Routine AddAndPlayAnimation(bool instant);
    engine::Routine CloseSelf();

private:
    friend class PopupController;
    bool faderSpawned_ = false;
};

}  // namespace Tansy::Popups
