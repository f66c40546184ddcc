/*
 * Turns anchors, pivot and sizeDelta into a local rectangle, and keeps the anchored position in
 * step with the Transform's local x and y. Sizes are worked out on demand, by asking up the parent
 * chain. Positions are stored together with the value last written to the Transform, and a
 * difference between the two reveals a move made by other code. Reconcile takes such a move in and
 * Sync writes the result out, so edited anchors or pivot reach the Transform only at the next
 * Sync.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/UiCast.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    if (!p) return nullptr;
    // Layout asks for the parent's rectangle very often; the look-up is kept while the parent stays.
    if (p == cachedParent_)
        if (RectTransform* rt = cachedParentRect_.Get()) return rt;
    // Also reached when the parent is the same but had no rectangle, so one added to it later is
    // found.
    RectTransform* rt = detail::UiGetComponent<RectTransform>(p->gameObject());
    cachedParent_ = p;
    cachedParentRect_ = rt;
    return rt;
}

// With anchors 0 to 1 across a parent 800 wide and sizeDelta.x -20, the width is 780, and a pivot
// of 0.5 puts x at -390. Without a parent rectangle the size is sizeDelta alone.
Rect RectTransform::rect() const {
    RectTransform* p = parentRect();
    Vector2 parentSize = p ? p->rect().size() : Vector2{};
    Vector2 size = Scale2(anchorMax - anchorMin, parentSize) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The point in the parent's space that the anchored position counts from: the pivot's share of the
// way between the two anchors.
Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    Rect pr = p->rect();
    Vector2 anchor = anchorMin + Scale2(anchorMax - anchorMin, pivot);
    return Vector2{pr.x, pr.y} + Scale2(anchor, pr.size());
}

void RectTransform::MarkMade() {
    if (!gameObject()) return;
    const Vector3 local = transform()->localPosition;
    made_ = {local.x, local.y};
    madeKnown_ = true;
}

void RectTransform::Reconcile() const {
    Vector3 local = transform()->localPosition;
    if (!written_) {
        // Placed by code after it was made and before any layout (a label put where an award was
        // earned): that place is kept, as the anchored position it stands for.
        if (!madeKnown_ || (local.x == made_.x && local.y == made_.y)) return;
        anchoredPosition_ = Vector2{local.x, local.y} - AnchorReference();
        lastWritten_ = {local.x, local.y};
        written_ = true;
        return;
    }
    if (local.x != lastWritten_.x || local.y != lastWritten_.y) {
        // Only the difference is added. Working the position out afresh from AnchorReference()
        // would mix in anchor or parent size changes made since the last write.
        anchoredPosition_ += Vector2{local.x, local.y} - lastWritten_;
        lastWritten_ = {local.x, local.y};
    }
}

void RectTransform::Sync() {
    Reconcile();
    Vector2 pos = AnchorReference() + anchoredPosition_;
    Transform* t = transform();
    t->localPosition.x = pos.x;
    t->localPosition.y = pos.y;
    // Must match what the Transform now holds, or the next Reconcile would take this write for an
    // outside move.
    lastWritten_ = pos;
    written_ = true;
}

Vector2 RectTransform::anchoredPosition() const {
    Reconcile();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    // Takes in a pending outside move before the value is replaced; otherwise Sync would add that
    // move on top of the new value.
    Reconcile();
    anchoredPosition_ = value;
    Sync();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Scale2(sizeDelta, pivot); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Scale2(sizeDelta, Vector2::one() - pivot); }

void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    sizeDelta -= offset;
    SetAnchoredPosition(anchoredPosition() + Scale2(offset, Vector2::one() - pivot));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    sizeDelta += offset;
    SetAnchoredPosition(anchoredPosition() + Scale2(offset, pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    RectTransform* p = parentRect();
    float parentSize = p ? engine::Axis(p->rect().size(), a) : 0.f;
    // Solves rect() for sizeDelta: 300 wide with anchors 0 to 0.5 in a parent of 800 needs 300 -
    // 400 = -100.
    SetAxis(sizeDelta, a, size - parentSize * (engine::Axis(anchorMax, a) - engine::Axis(anchorMin, a)));
    Sync();
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    for (auto& p : c) p = transform()->TransformPoint(p);
    return c;
}

void RectTransform::SetAnchorsToScreenArea(const Rect& area, Vector2 screenSize) {
    if (screenSize.x <= 0 || screenSize.y <= 0) return;
    anchorMin = {area.x / screenSize.x, area.y / screenSize.y};
    anchorMax = {area.xMax() / screenSize.x, area.yMax() / screenSize.y};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

RectTransform* RectTransform::Of(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = detail::UiGetComponent<RectTransform>(go)) return rt;
    auto* rt = go->AddComponent<RectTransform>();
    rt->MarkMade();
    return rt;
}

}  // namespace engine
