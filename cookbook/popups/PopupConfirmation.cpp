/*
 * Reads the end time and the callback from its parameters. A once-a-second routine then redraws
 * time and price until the popup closes. Yes, no and the timeout all go through CloseConfirmation,
 * which stores the answer for ActionAfterClose to hand to the callback.
 */
#include "cookbook/popups/PopupConfirmation.h"

#include <cmath>
#include <cstdio>

#include "cookbook/ActiveRecipeManager.h"

namespace Tansy::Popups {

int PopupConfirmation::RemainingSeconds() const {
    return static_cast<int>(std::round((endDate - UnixDateTime::Now()).TotalSeconds()));
}

std::string PopupConfirmation::FormatTime(int seconds) {
    // 125 seconds gives 02:05 and 3725 gives 62:05.
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void PopupConfirmation::OnInitialized(const PopupParams& param) {
    Popup::OnInitialized(param);
    if (auto* callback = ParamAt<std::function<void(bool)>>(param, 0)) closeCallback = *callback;
    if (auto* end = ParamAt<UnixDateTime>(param, 1)) endDate = *end;
    int remaining = RemainingSeconds();
    if (remaining < 2) {
        // Only noted here; OnShow does the closing, and no countdown is started.
        shouldClose = true;
    } else {
        ShowRemaining(remaining);
        StartRoutine(UpdateRoutine());
    }
    if (auto* path = ParamAt<std::string>(param, 2); path && cakeImage) cakeImage->sprite = engine::Sprite::Load(*path);
}

void PopupConfirmation::ShowRemaining(int remaining) {
    shownCost = Cookbook::ActiveRecipeManager::SpeedUpCostFor(remaining);
    if (timerText) timerText->text = FormatTime(remaining);
    if (goldAmountText) goldAmountText->text = std::to_string(shownCost);
}

engine::Routine PopupConfirmation::UpdateRoutine() {
    while (true) {
        // Read from the clock again on each pass, so waits that run long add no drift.
        int remaining = RemainingSeconds();
        ShowRemaining(remaining);
        if (remaining <= timeBeforeForcedClose) {
            CloseConfirmation(false);
            co_return;
        }
        co_await engine::Wait::Seconds(1.f);
    }
}

void PopupConfirmation::OnShow(const PopupParams& param) {
    Popup::OnShow(param);
    if (shouldClose) CloseConfirmation(false);
}

void PopupConfirmation::CloseConfirmation(bool confirmed) {
    // The first answer stands: a press while the popup is already closing can't change
    // hasConfirmed.
    if (isClosing) return;
    hasConfirmed = confirmed;
    Close();
}

void PopupConfirmation::ActionAfterClose() {
    if (closeCallback) closeCallback(hasConfirmed);
}

}  // namespace Tansy::Popups
