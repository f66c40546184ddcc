/*
 * Holds the settings of the grid and ties them to the layout passes. The Calculate overrides
 * report the wanted sizes, and both SetLayout overrides go to one private method, with axis 0 for
 * horizontal and 1 for vertical.
 */
#pragma once
// A grid of equal cells filled row by row (or column by column) from a chosen corner; the column or
// row count may be fixed.

#include "engine/core/MathJson.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    // The order matters: SetCellsAlongAxis takes the value modulo 2 as right and the value divided
    // by 2 as lower.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class GridAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner = Corner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    // Read only for the two fixed constraints; values below 1 count as 1.
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    template <class V>
    void Fields(V& v) {
        GroupFields(v);
        v("startCorner", startCorner);
        v("startAxis", startAxis);
        v("cellSize", cellSize);
        v("spacing", spacing);
        v("constraint", constraint);
        v("constraintCount", constraintCount);
    }

private:
    void SetCellsAlongAxis(int axis);
};
ENGINE_ENUM_NAMES(GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
ENGINE_ENUM_NAMES(GridLayoutGroup::GridAxis, Horizontal, Vertical)
ENGINE_ENUM_NAMES(GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount)

}  // namespace engine
