/*
 * Runs a popup from set-up through its opening and closing animations. Initialize comes first: it
 * stores the callbacks and blocks input, and the opening routine lifts that block once the
 * animation is over. Close passes the popup to PopupController, while OnClose plays the hiding
 * animation under a block of its own. Show, AddAndPlayAnimation and OnClose can outlive the popup
 * while they wait, so they hold a reference to it and test it after the wait.
 */
#include "foundation/popups/Popup.h"

#include "engine/anim/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/popups/PopupController.h"

namespace Tansy::Popups {

namespace {
void LogPopupEvent(const char* eventName, PopupType type) {
    if (auto* analytics = Analytics::AnalyticsController::Instance())
        analytics->AddEvent(eventName, "popupName", engine::EnumToString(type));
}

// A popup destroyed by other means while it animated must still hand back the HUD's input it blocked,
// or every button would stay dead; its own hooks cannot run any more.
void ReleaseBlockOfGonePopup(bool blocksInput) {
    if (!blocksInput) return;
    if (auto* controller = PopupController::Instance()) controller->ToggleAnimBlock(false);
}
}  // namespace

void Popup::Initialize(const PopupParams& param, std::function<void()> onClose, std::function<void()> onShow) {
    // A second call keeps the first callbacks and does not block input again.
    if (isInitialized) return;
    TryToggleAnimBlock(true);
    onCloseCallback = std::move(onClose);
    onShowCallback = std::move(onShow);
    isInitialized = true;
    OnInitialized(param);
}

void Popup::TryToggleAnimBlock(bool blocking) {
    // Blocking and releasing both pass this test, so a popup that never blocked input does not
    // release a block held for something else.
    if (skipBlockingInput) return;
    if (auto* controller = PopupController::Instance()) controller->ToggleAnimBlock(blocking);
}

// The parameters are taken by value because the routine is suspended during the animation and the
// caller's object may be gone by the time OnShow reads them.
engine::Routine Popup::Show(PopupParams param, bool instant) {
    engine::Ref<Popup> self(this);
    co_await AddAndPlayAnimation(instant);
    // The popup may have been destroyed by other means while it animated.
    if (!self) co_return;
    OnShow(param);
}

engine::Routine Popup::AddAndPlayAnimation(bool instant) {
    if (overrideAnimation) co_return;  // such a popup unblocks input itself
    engine::Ref<Popup> self(this);
    // Copied before the wait, as the member cannot be read once the popup is destroyed.
    const bool blocksInput = !skipBlockingInput;
    auto* anim = GetComponent<engine::Animation>();
    if (!anim) anim = gameObject()->AddComponent<engine::Animation>();
    auto* controller = PopupController::Instance();
    // The popup's own clip path wins over the controller's default. If both are empty the result
    // is null, no state is added, and the popup opens or closes without a wait for an animation.
    auto clipOrDefault = [&](const std::string& own, const std::string PopupController::*fallback) {
        std::string path = own;
        if (path.empty() && controller) path = controller->*fallback;
        return path.empty() ? nullptr : engine::AnimationClip::Load(path);
    };
    if (auto clip = clipOrDefault(showAnimation, &PopupController::defaultPopupShow)) anim->AddClip(clip, "Show");
    if (auto clip = clipOrDefault(hideAnimation, &PopupController::defaultPopupHide)) anim->AddClip(clip, "Hide");
    // Only direct children named "Root" are considered, and a CanvasGroup already present is kept.
    for (engine::Transform* child : transform()->children()) {
        engine::GameObject* go = child->gameObject();
        if (go->name == "Root" && !go->GetComponent<engine::CanvasGroup>()) go->AddComponent<engine::CanvasGroup>();
    }

    if (instant) {
        // Even an instant popup waits one frame, so ActionAfterOpen does not run inside the call
        // that started the routine.
        co_await engine::Wait::NextFrame();
    } else {
        float length = 0;
        if (auto* state = anim->GetState("Show")) {
            if (playShowBackwards) {
                // Playing backwards starts at the end of the clip with negative speed: a 0.3
                // second clip runs from 0.3 down to 0. The wait is the clip's length in both
                // directions.
                state->speed = -1;
                state->time = state->length();
            }
            length = state->length();
            anim->Play("Show");
        }
        co_await engine::Wait::Seconds(length);
    }
    if (!self) {
        ReleaseBlockOfGonePopup(blocksInput);
        co_return;
    }
    TryToggleAnimBlock(false);
    ActionAfterOpen();
}

void Popup::OnShow(const PopupParams& /*param*/) {
    engine::Ref<Popup> self(this);
    if (onShowCallback) onShowCallback();
    LogPopupEvent("PopupOpened", popupType);
    if (closeSelfOnShow && self) StartRoutine(CloseSelf());
}

engine::Routine Popup::CloseSelf() {
    // Zero or a negative delay means the popup does not close itself; 2.5 closes it after 2.5
    // seconds.
    if (closeSelfAfter < 0 || std::abs(closeSelfAfter) < 1e-6f) co_return;
    co_await engine::Wait::Seconds(closeSelfAfter);
    Close();
}

void Popup::Close() {
    if (isClosing) return;
    // Set before the controller is called, so a repeated Close, such as one from a hook followed
    // by the fader's own, returns early and logs no second event.
    isClosing = true;
    // Copied first because ClosePopup may destroy this popup before the event is logged.
    PopupType type = popupType;
    if (auto* controller = PopupController::Instance()) controller->ClosePopup(this);
    LogPopupEvent("PopupClosed", type);
}

// The returned function holds a reference that is tested on use, so it can be kept longer than the
// popup and then does nothing.
std::function<void()> Popup::Closer() {
    return [self = engine::Ref<Popup>(this)] {
        if (self) self->Close();
    };
}

void Popup::CloseInstant() {
    if (auto* controller = PopupController::Instance()) controller->ClosePopupInstant(this);
}

float Popup::PlayClosingAnimation() {
    auto* anim = GetComponent<engine::Animation>();
    auto* state = anim ? anim->GetState("Hide") : nullptr;
    // Zero tells OnClose that there is nothing to wait for, either because no Animation component
    // exists or because it has no "Hide" clip.
    if (!state) return 0;
    if (playHideBackwards) {
        state->speed = -1;
        state->time = state->length();
    }
    anim->Play("Hide");
    return state->length();
}

engine::Routine Popup::OnClose() {
    engine::Ref<Popup> self(this);
    const bool blocksInput = !skipBlockingInput;
    TryToggleAnimBlock(true);
    // With its own animation the popup skips the wait, so the block is taken and lifted in the
    // same step.
    if (!overrideAnimation) {
        co_await engine::Wait::Seconds(PlayClosingAnimation());
        if (!self) {
            ReleaseBlockOfGonePopup(blocksInput);
            co_return;
        }
    }
    TryToggleAnimBlock(false);
    ActionAfterClose();
}

void Popup::OnCloseInstant() {
    TryToggleAnimBlock(false);
    // Runs the same final hook as the animated path, so clean-up placed there happens whichever
    // way the popup closes.
    ActionAfterClose();
}

}  // namespace Tansy::Popups
