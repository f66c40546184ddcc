#pragma once
// One version offered in the upgrade popup: its icon on a background that shows whether it is chosen.

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tansy {

class FurnitureOptionButton : public engine::Component {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> furnitureOptionImage;
    engine::Ref<engine::Image> optionBkg;
    engine::Sprite normalBg;
    engine::Sprite selectedBg;

    template <class V>
    void Fields(V& v) {
        v("btn", btn);
        v("furnitureOptionImage", furnitureOptionImage);
        v("optionBkg", optionBkg);
        v("normalBg", normalBg);
        v("selectedBg", selectedBg);
    }

    bool WantsUpdates() const override { return false; }
    void SetSelected(bool selected);
};

}  // namespace Tansy
