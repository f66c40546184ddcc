/*
 * Fills a speech box from a tutorial step's data and plays its entry clip; hiding plays the exit
 * clip, waits for its length, reports the close and destroys the object. The callback given to
 * Show is kept until the hide routine runs it. Every component reference is tested first, so a box
 * may lack parts.
 */
#include "foundation/tutorials/TutorialTextBox.h"

#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "foundation/localization/LocalizationManager.h"

namespace Tansy::Tutorials {


void TutorialTextBox::Show(const TTBData& data, std::function<void()> onClose, bool seeThough) {
    if (tapToContinue) tapToContinue->alpha = data.TapToContinueEnabled ? 1.f : 0.f;
    onCloseCallback = std::move(onClose);
    if (button) {
        // A see-through box must let taps reach what lies behind it, so both the button and its
        // image's raycasts are turned off.
        button->SetInteractable(!seeThough);
        if (auto* image = button->GetComponent<engine::Image>()) image->raycastTarget = !seeThough;
    }
    // Through the anchored position: a box made this frame has not been laid out yet, and the layout
    // would put a plain local position back to the template's.
    if (rootRef) {
        rootRef->SetAnchoredPosition({data.TTBCoordinates.x, data.TTBCoordinates.y});
        rootRef->transform()->localPosition.z = data.TTBCoordinates.z;
    }
    if (textRect) textRect->transform()->localPosition.x = textOnRightOffset;
    if (txt) txt->text = Localization::LocalizationManager::Get(data.ZadoSays);
    if (anim) anim->Play(showAnimationName);
}

void TutorialTextBox::Hide() {
    // Repeated calls during the exit clip are dropped, so one routine reports and destroys.
    if (isHiding) return;
    isHiding = true;
    StartRoutine(HideRoutine());
}

engine::Routine TutorialTextBox::HideRoutine() {
    float length = 0;
    if (anim) {
        anim->Play(hideAnimationName);
        if (auto clip = anim->GetClip(hideAnimationName)) length = clip->length;
    }
    co_await engine::Wait::Seconds(length);
    if (onCloseCallback) {
        // Moved out and cleared before the call, so the member no longer holds the callback while
        // it runs.
        auto callback = std::move(onCloseCallback);
        onCloseCallback = nullptr;
        callback();
    }
    isHiding = false;
    engine::Destroy(gameObject());
}

}  // namespace Tansy::Tutorials
