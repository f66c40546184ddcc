/*
 * Holds the state that a layout group carries between the passes of a rebuild. The horizontal
 * input pass gathers the children, derived classes store their totals through
 * SetLayoutInputForAxis, and the size getters report those totals to whoever lays out the group
 * itself, which is how groups nest. The placing passes are left to derived classes, which use the
 * protected helpers for offsets and child positions.
 */
#pragma once
// Base of the layout groups: padding, child alignment, the children it arranges and its own sizes.
// A group positions its children from its top-left corner; a controlled child is anchored there.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    // The group's work is driven by the layout passes, so it needs no per-frame update.
    bool WantsUpdates() const override { return false; }

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return total_[0][0]; }
    float preferredWidth() const override { return total_[0][1]; }
    float flexibleWidth() const override { return total_[0][2]; }
    float minHeight() const override { return total_[1][0]; }
    float preferredHeight() const override { return total_[1][1]; }
    float flexibleHeight() const override { return total_[1][2]; }

    RectTransform* rectTransform() const { return RectTransform::Of(gameObject()); }
    // In child order, as of the last horizontal input pass; children added, removed or switched on
    // or off since then are not reflected.
    const std::vector<RectTransform*>& rectChildren() const { return children_; }

protected:
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return total_[axis][0]; }
    float GetTotalPreferredSize(int axis) const { return total_[axis][1]; }
    float GetTotalFlexibleSize(int axis) const { return total_[axis][2]; }
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);

    template <class V>
    void GroupFields(V& v) {
        v("padding", padding);
        v("childAlignment", childAlignment);
    }

private:
    // Plain pointers that own nothing, refilled on each horizontal input pass.
    std::vector<RectTransform*> children_;
    // First index is the axis (0 width, 1 height), second is minimum, preferred, flexible.
    float total_[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

}  // namespace engine
