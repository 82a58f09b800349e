/*
 * Measures and places equal cells row by row, with both steps sharing the same column count and
 * cell lengths.
 */
#include "Engine/UI/GridLayout.h"

#include "Engine/Scene/ComponentType.h"

namespace Engine {

namespace {
const ComponentType<GridLayout> GridLayoutType;
} // namespace

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Base<LayoutGroup>().Field("cellSize", &GridLayout::cellSize).Field("columns", &GridLayout::columns);
}

float GridLayout::PreferredSize(Axis axis) const {
    const int count = static_cast<int>(Items().size());
    // Rows round up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows.
    const int cells = axis == Horizontal ? std::min(count, ColumnCount()) : (count + ColumnCount() - 1) / ColumnCount();
    // Takes off the spacing after the last cell. Without items that would be negative, so only the
    // padding is left.
    return std::max(LengthOf(cells, axis) - spacing[axis], 0.0F) + padding.Total()[axis];
}

void GridLayout::Arrange(Axis axis) {
    const float start = AlignedStart(axis, PreferredSize(axis) - padding.Total()[axis]);
    int index = 0;
    for (RectTransform* item : Items()) {
        // With 3 columns, index 4 has one cell before it and one row above it.
        const int cellsBefore = axis == Horizontal ? index % ColumnCount() : index / ColumnCount();
        Place(*item, axis, start + LengthOf(cellsBefore, axis), cellSize[axis]);
        ++index;
    }
}

int GridLayout::ColumnCount() const {
    // When columns is 0 the count follows the current width, so the width must be settled before
    // heights are measured.
    return columns > 0 ? columns : Layout::CellsThatFit(Room(Horizontal), cellSize.x, spacing.x);
}

float GridLayout::LengthOf(int cells, Axis axis) const {
    return static_cast<float>(cells) * (cellSize[axis] + spacing[axis]);
}

} // namespace Engine
