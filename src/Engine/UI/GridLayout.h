#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace Engine {

/// Gives all children one size and sets them in rows, like words on a page.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Schema<GridLayout>& schema);

    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    int ColumnCount() const;
    /// With the spacing after each.
    float LengthOf(int cells, Axis axis) const;

    Vec2 cellSize{100};
    int columns = 0; ///< 0: as many as fit.
};

} // namespace Engine
