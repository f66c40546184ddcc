/*
 * Runs layout over a tree of rectangles and answers size queries about a single one. A rebuild
 * walks the tree four times, gathering and then applying widths before heights, and ends by
 * syncing the rectangles. Size queries combine the answers of an object's active layout elements
 * by priority.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCast.h"

namespace engine {
namespace {

// Calls fn for the components that implement I, passing over those disabled or waiting to be
// destroyed.
template <class I>
void ForEachActive(GameObject* go, auto&& fn) {
    for (auto& c : go->Components()) {
        if (!c->enabled() || c->IsDestroyPending()) continue;
        if (auto* i = detail::UiCast<I>(c.get())) fn(i);
    }
}

void CalculateInputs(RectTransform* rt, bool horizontal) {
    for (Transform* child : rt->transform()->children()) {
        if (!child->gameObject()->activeSelf()) continue;
        // Children go first, so a parent's element can add up sizes that are already current.
        if (auto* crt = detail::UiGetComponent<RectTransform>(child->gameObject())) CalculateInputs(crt, horizontal);
    }
    ForEachActive<ILayoutElement>(rt->gameObject(), [&](ILayoutElement* e) {
        if (horizontal) e->CalculateLayoutInputHorizontal();
        else e->CalculateLayoutInputVertical();
    });
}

void Control(RectTransform* rt, bool horizontal) {
    auto run = [&](ILayoutController* c) {
        if (horizontal) c->SetLayoutHorizontal();
        else c->SetLayoutVertical();
    };
    // The object's own size is settled before its other controllers share it out, and children
    // follow last because their parents set their sizes.
    ForEachActive<ILayoutSelfController>(rt->gameObject(), run);
    ForEachActive<ILayoutController>(rt->gameObject(), [&](ILayoutController* c) {
        // A self controller is a layout controller as well, so without this test it would run
        // twice.
        if (!dynamic_cast<ILayoutSelfController*>(c)) run(c);  // only for the few controllers
    });
    for (Transform* child : rt->transform()->children()) {
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* crt = detail::UiGetComponent<RectTransform>(child->gameObject())) Control(crt, horizontal);
    }
}

// Among non-negative answers the highest priority wins, and a tie takes the larger value: 100 and
// 120 at priority 1 with 80 at priority 2 give 80. With no answer, or a null rect, the fallback is
// returned.
float Property(RectTransform* rect, float (ILayoutElement::*prop)() const, float fallback) {
    if (!rect) return fallback;
    float value = fallback;
    int best = -1000000;
    ForEachActive<ILayoutElement>(rect->gameObject(), [&](ILayoutElement* e) {
        float v = (e->*prop)();
        if (v < 0) return;
        int p = e->layoutPriority();
        if (p > best) {
            best = p;
            value = v;
        } else if (p == best && v > value) {
            value = v;
        }
    });
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(RectTransform* rect, int axis) {
    return Property(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0);
}
float LayoutUtility::GetPreferredSize(RectTransform* rect, int axis) {
    float pref = Property(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0);
    // A preferred size of 60 with a minimum of 100 gives 100.
    return std::max(GetMinSize(rect, axis), pref);
}
float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
    return Property(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    CalculateInputs(root, true);
    Control(root, true);
    // Must wait until widths are applied, since an element's height may depend on its width.
    CalculateInputs(root, false);
    Control(root, false);
    SyncTree(root);
}

// Parents are synced before their children, whose rectangles depend on them. Unlike the layout
// passes, this visits inactive children too.
void LayoutRebuilder::SyncTree(RectTransform* root) {
    if (!root) return;
    root->Sync();
    for (Transform* child : root->transform()->children())
        if (auto* crt = detail::UiGetComponent<RectTransform>(child->gameObject())) SyncTree(crt);
}

}  // namespace engine
