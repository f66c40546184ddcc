#pragma once
// Asks the player to confirm a paid speed-up of the oven, with a live countdown and price, and tells the
// callback the answer once the popup has closed. It gives up (unconfirmed) when 1 second or less is left
// and closes at once when opened with less than 2 seconds to go.
//
// Parameters: [0] std::function<void(bool)> the callback, [1] UnixDateTime the end of the baking,
// [2] std::string the cake picture's path.

#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/popups/Popup.h"
#include "foundation/time/UnixDateTime.h"

namespace Tansy::Popups {

class PopupConfirmation : public Popup {
public:
    static constexpr int timeBeforeForcedClose = 1;

    std::function<void(bool)> closeCallback;
    engine::Ref<engine::Text> goldAmountText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Image> cakeImage;
    UnixDateTime endDate;
    bool shouldClose = false;
    bool hasConfirmed = false;
    // The price last shown: what a confirmation pays.
    int shownCost = 0;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("goldAmountText", goldAmountText);
        v("timerText", timerText);
        v("cakeImage", cakeImage);
    }

    void OnInitialized(const PopupParams& param) override;
    void OnShow(const PopupParams& param) override;
    void ActionAfterClose() override;

    // Bound to the yes and no buttons.
    void CloseConfirmation(bool confirmed);
    void Confirm() { CloseConfirmation(true); }
    void Decline() { CloseConfirmation(false); }

    // Seconds to the end, rounded to nearest with halves away from zero.
    int RemainingSeconds() const;
    // "mm:ss", minutes not wrapped into hours; below 0 shows as 00:00.
    static std::string FormatTime(int seconds);

private:
    void ShowRemaining(int remaining);
    engine::Routine UpdateRoutine();
};

}  // namespace Tansy::Popups
