#pragma once
// The lives popup: the lives, a countdown to the next life once a second, and at 0 lives a full refill
// for coins (the shop opens when the coins do not reach).

#include "engine/Engine.h"
#include "foundation/popups/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Tansy {

class PopupZeroLives : public Popups::Popup {
public:
    static constexpr const char* kRefillPlace = "RefillLives";

    int priceInGold = 900;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> livesCount;
    engine::Ref<engine::Text> livesStatusText;
    engine::Ref<engine::Button> askForLivesButton;
    engine::Ref<engine::Button> sendLivesButton;
    engine::Ref<engine::Button> refillLivesButton;
    int livesAmmount = 0;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("priceInGold", priceInGold);
        v("titleText", titleText);
        v("priceText", priceText);
        v("livesCount", livesCount);
        v("livesStatusText", livesStatusText);
        v("askForLivesButton", askForLivesButton);
        v("sendLivesButton", sendLivesButton);
        v("refillLivesButton", refillLivesButton);
    }

    void OnInitialized(const Popups::PopupParams& param) override;
    // Takes the coins only together with lives that could be added: with too few coins the shop opens
    // and nothing changes; lives that came back meanwhile are filled up to 5 for the same price.
    void RefillLives();

    // "More lives in:\n <size=90%>12m:5s" for 12 minutes 5 seconds.
    static std::string CountdownText(int minutes, int seconds);

private:
    engine::Routine Countdown();
    void ShowFull();
};

}  // namespace Tansy
