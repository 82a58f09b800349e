#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace Engine {

/// Lines children up at their own sizes. Those that stretch along the line share the room that is left, and those that
/// stretch across it fill it.
class LineLayout : public LayoutGroup {
public:
    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LineLayout(Axis lineAxis) : along(lineAxis) {}

private:
    void ArrangeAlong();

    Axis along;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(Horizontal) {}
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(Vertical) {}
};

} // namespace Engine
