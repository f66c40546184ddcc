#pragma once
// Image: a sprite (a game path in JSON; none draws a plain coloured rectangle) drawn simple, nine-sliced
// by the sprite's border, or filled. A filled image shows fillAmount of itself: horizontally, vertically
// or as a clock sweep. Sprite pixels map to canvas units at 100 pixels per unit (the sprite's own
// pixelsPerUnit against the canvas's reference), times pixelsPerUnitMultiplier for slice borders.

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.

    Sprite sprite;
    Type type = Type::Simple;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    bool fillClockwise = true;
    int fillOrigin = 0;

    void PopulateMesh(UiMesh& mesh) const override;
    void Draw(const UiDrawContext& ctx) override;
    // The sprite's size in canvas units (zero without a sprite).
    Vector2 spriteSize() const;
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }

    template <class V>
    void Fields(V& v) {
        GraphicFields(v);
        v("sprite", sprite);
        v("type", type);
        v("preserveAspect", preserveAspect);
        v("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
        v("fillCenter", fillCenter);
        v("fillMethod", fillMethod);
        v("fillAmount", fillAmount);
        v("fillClockwise", fillClockwise);
        v("fillOrigin", fillOrigin);
    }

    // The mesh of an image of these settings in rect.
    static void BuildMesh(const Image& image, const Rect& rect, UiMesh& mesh);
};
ENGINE_ENUM_NAMES(Image::Type, Simple, Sliced, Filled)
ENGINE_ENUM_NAMES(Image::FillMethod, Horizontal, Vertical, Radial360)

}  // namespace engine
