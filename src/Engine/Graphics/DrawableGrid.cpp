/*
 * Sorts drawables into a repeating square of cells by the middle of their area, with one extra
 * cell for large ones. Changes are only queued when noted, and `Find` applies them before it
 * searches, so an area is measured at most once per search however often it moved. Each drawable
 * stores its cell and index, which `Put` and `TakeOut` must keep true.
 */
#include "Engine/Graphics/DrawableGrid.h"

#include "Engine/Graphics/Drawable.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float Far = 1e9F;
constexpr Rect Everywhere{Vec2{-Far}, Vec2{Far}};

/// Counts cells from far below zero, so that neighbours get neighbouring numbers. Any float gives some number.
std::size_t LineAt(float cells) {
    // Rounding down keeps -0.3 and 0.3 in neighbouring cells, 999999999 and 1000000000. The sum is
    // in double because a float cannot tell such numbers apart.
    return static_cast<std::size_t>(std::floor(double{std::abs(cells) < Far ? cells : 0}) + double{Far});
}

} // namespace

DrawableGrid& DrawableGrid::Current() {
    return RunState<DrawableGrid>();
}

void DrawableGrid::Add(Drawable& drawable) {
    drawable.grid = this;
    // It waits among the oversized, where every search looks, until its area is measured.
    Put(drawable, Oversized, Everywhere);
    NoteChange(drawable);
}

void DrawableGrid::Remove(Drawable& drawable) {
    TakeOut(drawable);
    drawable.grid = nullptr;
}

void DrawableGrid::NoteChange(Drawable& drawable) {
    if (!std::exchange(drawable.areaChanged, true))
        changed.emplace_back(drawable);
}

void DrawableGrid::Find(Rect area, std::vector<Drawable*>& found) {
    ApplyChanges();
    found.clear();
    const auto search = [&](std::size_t cell) {
        for (const Item& item : cells[cell]) {
            if (item.area.Overlaps(area))
                found.push_back(item.drawable);
        }
    };
    // Things reach up to half a cell beyond their own.
    const Vec2 min = area.min / CellSize - 0.5F;
    const Vec2 max = area.max / CellSize + 0.5F;
    const std::size_t left = LineAt(min.x);
    const std::size_t bottom = LineAt(min.y);
    // More than `Side` columns would wrap round to cells already searched and find things twice.
    // Cells 512 units apart are the same one, so the overlap test sorts out the distant things.
    const std::size_t columns = std::min(LineAt(max.x) - left + 1, Side);
    const std::size_t rows = std::min(LineAt(max.y) - bottom + 1, Side);
    for (std::size_t row = bottom; row < bottom + rows; ++row) {
        for (std::size_t column = left; column < left + columns; ++column)
            search(row % Side * Side + column % Side);
    }
    search(Oversized);
}

std::size_t DrawableGrid::CellOf(Rect area) {
    if (area.Width() > CellSize || area.Height() > CellSize)
        return Oversized;
    const Vec2 middle = area.Centre() / CellSize;
    return LineAt(middle.y) % Side * Side + LineAt(middle.x) % Side;
}

void DrawableGrid::Put(Drawable& drawable, std::size_t cell, Rect area) {
    drawable.cell = cell;
    drawable.indexInCell = cells[cell].size();
    cells[cell].push_back({area, &drawable});
}

void DrawableGrid::TakeOut(const Drawable& drawable) {
    std::vector<Item>& cell = cells[drawable.cell];
    // The last item fills the gap, so its index is corrected before it moves.
    cell.back().drawable->indexInCell = drawable.indexInCell;
    cell[drawable.indexInCell] = cell.back();
    cell.pop_back();
}

void DrawableGrid::ApplyChanges() {
    for (const Handle<Drawable>& handle : changed) {
        Drawable* drawable = handle.Get();
        if (!drawable)
            continue;
        // Cleared even for a drawable that has left the grid, or it could never be queued again
        // after its return.
        drawable->areaChanged = false;
        if (!drawable->grid)
            continue;
        const Rect area = drawable->DrawnArea().value_or(Everywhere);
        if (const std::size_t cell = CellOf(area); cell == drawable->cell) {
            cells[cell][drawable->indexInCell].area = area;
        } else {
            TakeOut(*drawable);
            Put(*drawable, cell, area);
        }
    }
    changed.clear();
}

} // namespace Engine
