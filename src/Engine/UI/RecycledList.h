#pragma once

#include "Engine/UI/ScrollView.h"

namespace Engine {

/// Lends cells to a recycled list and fills them.
class CellSource {
public:
    /// An active object, which the list parents, sizes and places.
    virtual Object& GetObject(int index) = 0;
    virtual void ReturnObject(Object& cell) = 0;
    virtual void ProvideData(Object& cell, int index) = 0;

protected:
    ~CellSource() = default;
};

/// A scrolling column, row or grid of equal cells, of which only those in view exist.
class RecycledList : public ScrollView {
public:
    static void Describe(Schema<RecycledList>& schema);

    /// Null, or a source that stays alive until it is replaced or has called `ClearCells`.
    void SetSource(CellSource* value) { source = value; }

    int TotalCount() const { return totalCount; }
    /// To be followed by `RefillCells` or `RefreshCells`.
    void SetTotalCount(int count);

    /// Gives all cells back and starts again with that one first in view.
    void RefillCells(int startIndex = 0);
    /// Keeps the position as far as the count allows, and fills every cell in view again.
    void RefreshCells();
    /// Gives all cells back; the count becomes 0.
    void ClearCells();

    /// Brings a cell as near to the start of the view as the ends allow, at `pace` canvas units a second. A pace or a
    /// time of 0 jumps, which refills the cells in view.
    void ScrollToCell(int index, float pace);
    void ScrollToCellWithinTime(int index, float seconds);

    float PreferredSize(Axis axis) const override;

private:
    struct Cell {
        int index;
        Handle<Object> object;
        bool filled = false;
    };

    double ContentLength() const override;
    void ShowContent() override;

    int LaneCount() const;
    double Pitch() const;
    double LengthOf(double lines) const;
    double StartOf(int index) const;
    double OffsetOf(int index) const;
    std::pair<int, int> IndexesInView() const;
    void ReturnCellsOutside(int first, int end);
    void ShowCell(int index);
    void Place(Object& cell, int index) const;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    Insets padding;
    int lanes = 1;    ///< Cells side by side; 0: as many as fit.
    int maxLines = 0; ///< The most lines of cells, with their gaps, that it asks room for; 0: all.
    CellSource* source = nullptr;
    int totalCount = 0;
    std::vector<Cell> cells; ///< By index.
};

} // namespace Engine
