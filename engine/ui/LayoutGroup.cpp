/*
 * Supplies the steps that layout groups share: gathering children, storing the group's own sizes
 * and placing a child along one axis. Positions are distances from the left or top edge, and the
 * placing methods turn them into anchored positions, where y points up.
 */
#include "engine/ui/LayoutGroup.h"

namespace engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    for (Transform* child : transform()->children()) {
        GameObject* go = child->gameObject();
        if (!go->activeSelf()) continue;
        if (auto* rt = go->GetComponent<RectTransform>()) children_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    total_[axis][0] = totalMin;
    total_[axis][1] = totalPreferred;
    total_[axis][2] = totalFlexible;
}

// Reads the anchor as a 3x3 grid numbered row by row: value 5 gives 5 % 3 = 2, so 1 across, and 5
// / 3 = 1, so 0.5 down from the top.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float available = engine::Axis(rectTransform()->rect().size(), axis);
    // In a width of 200 with paddings of 10 and content of 100 the surplus is 80, so centred
    // children start at 10 + 40 = 50. Content that is too large makes it negative, and centring
    // then overflows both sides.
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// Moves the child and keeps its sizeDelta as its size.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    float size = engine::Axis(child->sizeDelta, axis);
    SetAxis(child->anchorMin, axis, axis == 0 ? 0.f : 1.f);
    SetAxis(child->anchorMax, axis, axis == 0 ? 0.f : 1.f);
    Vector2 ap = child->anchoredPosition();
    // The anchored position refers to the pivot: pos 10, size 40 and pivot 0.5 give x = 30, or y =
    // -30 as down is negative.
    SetAxis(ap, axis, axis == 0 ? pos + size * child->pivot.x : -pos - size * (1 - child->pivot.y));
    child->SetAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    SetAxis(child->anchorMin, axis, axis == 0 ? 0.f : 1.f);
    SetAxis(child->anchorMax, axis, axis == 0 ? 0.f : 1.f);
    SetAxis(child->sizeDelta, axis, size);
    Vector2 ap = child->anchoredPosition();
    SetAxis(ap, axis, axis == 0 ? pos + size * child->pivot.x : -pos - size * (1 - child->pivot.y));
    child->SetAnchoredPosition(ap);
}

}  // namespace engine
