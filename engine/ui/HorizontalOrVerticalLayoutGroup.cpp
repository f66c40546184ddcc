/*
 * Arranges children in a row or a column. CalcAlongAxis combines their sizes into the group's
 * totals, and SetChildrenAlongAxis reads those totals back to share out the actual size, so the
 * calculation must come first for each axis. Both use GetChildSizes with the same flags, which
 * keeps totals and shares consistent. Each treats the stacking axis and the axis across it
 * differently.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        // A child whose size is not controlled counts with its own sizeDelta as a fixed size.
        min = engine::Axis(child->sizeDelta, axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Each child then has a weight of at least 1 and shares in spare space. If its size is not
    // controlled, only its slot grows.
    if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True for the axis across the stack: a column gives true on axis 0 and false on axis 1.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& kids = rectChildren();
    for (RectTransform* child : kids) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the stack the largest child decides; along it the sizes add up.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !kids.empty()) {
        // The loop added a gap after each child, one too many: three children of 50 with spacing
        // 10 make 180, less 10 is 170.
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = engine::Axis(rectTransform()->rect().size(), axis);
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    // A copy, so that reversing it leaves the group's own list in order.
    std::vector<RectTransform*> kids = rectChildren();
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());

    if (alongOtherAxis) {
        float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : kids) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child may fill the inner size; others stop at their preferred size. With
            // 200 inside, min 50 and preferred 120, the result is 200 or 120. The inner max calls
            // keep the upper bound from falling below min, as std::clamp requires.
            float required = std::clamp(innerSize, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            float startOffset = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, startOffset, required);
            } else {
                // The child keeps its size and is aligned in its slot: a slot of 200, a child of
                // 120 and an alignment of 0.5 shift it by 40.
                float offsetInCell = (required - engine::Axis(child->sizeDelta, axis)) * alignmentOnAxis;
                SetChildAlongAxis(child, axis, startOffset + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0) {
            // With nothing flexible to take the surplus, the children are aligned as one block,
            // measured without padding.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        } else {
            // Surplus per unit of weight: 60 over a total of 3 gives 20, so a child of weight 2
            // gains 40.
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0;
    // Between the two totals, children grow in step from min to preferred: size 150 with totals
    // 100 and 200 gives 0.5. Equal totals are skipped, as they would divide by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : kids) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - engine::Axis(child->sizeDelta, axis)) * alignmentOnAxis;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Moves on by the slot, not by the child's own size, so an uncontrolled child still takes
        // up its full share.
        pos += childSize + spacing;
    }
}

}  // namespace engine
