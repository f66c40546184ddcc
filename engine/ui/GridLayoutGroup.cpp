/*
 * Works out the size a grid wants and places its children in equal cells. The two
 * CalculateLayoutInput methods report sizes, then SetCellsAlongAxis sets cell sizes on axis 0 and
 * positions on axis 1. With a flexible constraint the row count depends on the current width, so
 * the width must be settled before the vertical input is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren().size());
    // Raising the count to at least 1 prevents a division by zero below.
    int cc = std::max(1, constraintCount);
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = cc;
    } else if (constraint == Constraint::FixedRowCount) {
        // Seven children in 3 rows need ceil(2.333) = 3 columns. The 0.001 stops a rounding error
        // just above a whole number from adding a column.
        minColumns = preferredColumns = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cc) - 0.001f));
    } else {
        minColumns = 1;
        // A flexible grid prefers to be roughly square: 10 children give ceil(3.16) = 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(padding.horizontal());
    // Each column is counted with a gap, then the surplus gap is taken off: 3 columns of 100 with
    // spacing 10 and padding 20 give 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren().size());
    int cc = std::max(1, constraintCount);
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cc) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = cc;
    } else {
        float width = rectTransform()->rect().width;
        // One gap is added to the space because the last column needs none after it: width 320
        // with cells of 100 and spacing 10 holds 330 / 110 = 3 columns.
        int cellCountX = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding.horizontal()) +
                                                                  spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
    }
    float minSpace = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& kids = rectChildren();
    int count = static_cast<int>(kids.size());
    if (axis == 0) {
        // Sizes only; positions are set with the vertical pass, when both are known.
        for (RectTransform* child : kids) {
            SetChildAlongAxis(child, 0, 0, cellSize.x);
            SetChildAlongAxis(child, 1, 0, cellSize.y);
        }
        return;
    }
    // An empty grid must stop here, since the clamps below need an upper bound of at least 1.
    if (count == 0) return;
    Vector2 size = rectTransform()->rect().size();
    int cc = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    auto fit = [&](float space, int pad, float cell, float gap) {
        // Cells that take up no space would break the division, so the count is unlimited here and
        // clamped by the number of children later.
        if (cell + gap <= 0) return INT_MAX;
        return std::max(1, static_cast<int>(std::floor((space - static_cast<float>(pad) + gap + 0.001f) / (cell + gap))));
    };
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = cc;
        // Rounds up in whole numbers: 7 children in 3 columns give 2 + 1 = 3 rows.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = cc;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        cellCountX = fit(size.x, padding.horizontal(), cellSize.x, spacing.x);
        cellCountY = fit(size.y, padding.vertical(), cellSize.y, spacing.y);
    }
    // Splits the enum value into right (1) and lower (1): UpperRight is 1, giving 1 and 0;
    // LowerLeft is 2, giving 0 and 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == GridAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Only columns and rows in use count towards the block to be aligned: two children with
        // room for five columns give actualX 2.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis))));
    }
    Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                     static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis == GridAxis::Horizontal) {
            // With 3 cells per row, child 4 lands in column 1 of row 1, counting from zero.
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Starting from the right or the bottom mirrors the index within the used cells: with 3
        // columns, 0 becomes 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* child = kids[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
    }
}

}  // namespace engine
