#pragma once
// The recipe popups of the map: PopupNewRecipe announces a recipe that became active after a won level;
// PopupLetter brings a recipe from the story and, the first time, introduces the cookbook. Parameter
// [0] is the recipe's RecipeType (as a number).

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/popups/Popup.h"

namespace Tansy::Popups {

// Shows the name and picture of the active recipe the parameters name (logged when it is not active).
class RecipePopup : public Popup {
public:
    engine::Ref<engine::Image> cakeImage;
    engine::Ref<engine::Text> cakeName;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("cakeImage", cakeImage);
        v("cakeName", cakeName);
    }

    void OnInitialized(const PopupParams& param) override;
};

class PopupNewRecipe : public RecipePopup {};

class PopupLetter : public RecipePopup {
public:
    static constexpr engine::Vector3 TTBOffset{-787.9f, 157.1f, 0};

    void OnShow(const PopupParams& param) override;
    void ActionAfterClose() override;
};

}  // namespace Tansy::Popups
