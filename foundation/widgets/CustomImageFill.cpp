/*
 * Turns a fill value into the distance of the right edge from the parent's right edge.
 */
#include "foundation/widgets/CustomImageFill.h"

#include "engine/ui/RectTransform.h"

void CustomImageFill::SetFillAmmount(float value) {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    auto* own = engine::RectTransform::Of(gameObject());
    auto* parentRect = engine::RectTransform::Of(parent->gameObject());
    float span = parentRect->sizeDelta.x + startOffset;
    engine::Vector2 offset = own->offsetMax();
    // With a parent 200 wide, startOffset 20 and value 0.5, the span is 220 and the edge sits at
    // -110.
    own->SetOffsetMax({span * value - span, offset.y});
    fillAmmount_ = value;
}
