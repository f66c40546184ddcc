#pragma once
// Buying one pack of a booster for coins, from the pre-level popup or the in-level booster bar when the
// player owns none. Too few coins open the shop over it; the level stays paused while it shows.

#include <map>

#include "engine/Engine.h"
#include "foundation/player/Booster.h"
#include "foundation/popups/Popup.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Tansy::Popups {

class PopupBuyBooster : public Popup {
public:
    // Booster pictures by kind (scene data); a kind without one keeps the template's picture.
    std::map<GameLogic::Booster, engine::Sprite> boosterSprites;
    engine::Ref<engine::Text> boosterName;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Image> boosterImage;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Button> closeButton;
    GameLogic::Booster booster = GameLogic::Booster::Bomb;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("boosterSprites", boosterSprites);
        v("boosterName", boosterName);
        v("priceText", priceText);
        v("amountText", amountText);
        v("boosterImage", boosterImage);
        v("buyButton", buyButton);
        v("closeButton", closeButton);
    }

    // [Booster]
    void OnInitialized(const PopupParams& param) override;
    void BuyBooster();
    void CustomClose();
    void FaderPressedOnAction() override;
    void OnDestroy() override;

private:
    bool bought_ = false;
};

}  // namespace Tansy::Popups
