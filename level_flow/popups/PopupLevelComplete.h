#pragma once
// The last screen of a won level: what the level gave (the coins and, when it carried one, its
// ingredient), the star and coins counted up on the HUD, how far the cookbook is from its next recipe,
// and a tap that returns to the map. The end rules have already booked the rewards; this only shows them.

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/popups/Popup.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Tansy {

// One collected item of the popup: the coins ("gold") or the level's ingredient ("ingredient").
class LevelCompleteCollectionIcon : public engine::Component {
public:
    std::string type;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> ammount;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("iconImage", iconImage);
        v("ammount", ammount);
    }
};

class PopupLevelComplete : public Popups::Popup {
public:
    static constexpr int kShownCoins = 50;  // the fixed part of a win's coins; the bonus flew before

    std::string collectionIcon;  // template of LevelCompleteCollectionIcon
    engine::Ref<engine::GameObject> collectedStuffGroup;
    engine::Ref<engine::Image> nextRecipeProgress;
    engine::Ref<engine::Text> levelsTillNextRecipeText;
    engine::Ref<engine::GameObject> text1;
    engine::Ref<engine::GameObject> text2;
    engine::Ref<engine::GameObject> cookbookIcon;
    engine::Ref<engine::Button> tapToContinueButton;
    engine::Ref<engine::GameObject> endLevelAnimationRoot;
    engine::Ref<engine::GameObject> nextRecipeBanner;
    engine::Ref<engine::GameObject> nextRecipeOvenIcon;
    engine::Ref<engine::GameObject> nextRecipeBackground;
    engine::Ref<engine::Image> newRecipeImage;
    engine::Sprite coinSprite;
    engine::Sprite ingredientSprite;

    std::vector<engine::Ref<LevelCompleteCollectionIcon>> cIcons;
    float prevRecipeProgress = 0;
    int passedLvls = 0;
    int nextRecipeMoment = -1;
    int currentGold = 0;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("collectionIcon", collectionIcon);
        v("collectedStuffGroup", collectedStuffGroup);
        v("nextRecipeProgress", nextRecipeProgress);
        v("levelsTillNextRecipeText", levelsTillNextRecipeText);
        v("text1", text1);
        v("text2", text2);
        v("cookbookIcon", cookbookIcon);
        v("tapToContinueButton", tapToContinueButton);
        v("endLevelAnimationRoot", endLevelAnimationRoot);
        v("nextRecipeBanner", nextRecipeBanner);
        v("nextRecipeOvenIcon", nextRecipeOvenIcon);
        v("nextRecipeBackground", nextRecipeBackground);
        v("newRecipeImage", newRecipeImage);
        v("coinSprite", coinSprite);
        v("ingredientSprite", ingredientSprite);
    }

    // [shooter position, int bonus coins]
    void OnInitialized(const Popups::PopupParams& param) override;
    void OnShow(const Popups::PopupParams& param) override;
    void IncrementStars();
    void IncrementCoins();
    void ShowCookBookProgress();
    void TapToContinue();
    void LoadMap();

    // The ingredient icon's amount: the bare count when all came in, else "collected + missing".
    static std::string IngredientAmountText(int collected, int required);
    // The cookbook line, or "" when it stays hidden (3 or fewer levels done, or no recipe ahead).
    static std::string CookbookLine(int passedLevels, int nextRecipeMoment);

private:
    LevelCompleteCollectionIcon* AddIcon(const std::string& type, const engine::Sprite& sprite,
                                         const std::string& amount);
    engine::Routine Sequence();
    engine::Routine FillCookBookProgress(float to);
    engine::Routine HideAndLeave();
    bool leaving_ = false;
    bool shown_ = false;
};

}  // namespace Tansy
