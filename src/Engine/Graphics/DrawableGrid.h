#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"

#include <vector>

namespace Engine {

class Drawable;

/// The running drawables by where they are, so that a frame looks only at those near the camera. Each is in the one
/// cell that holds its middle. The grid repeats, so it serves a world of any size.
class DrawableGrid {
public:
    static DrawableGrid& Current();

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void NoteChange(Drawable& drawable);

    /// Replaces `found` with the drawables that reach into the area, in no particular order.
    void Find(Rect area, std::vector<Drawable*>& found);

private:
    struct Item {
        Rect area;
        Drawable* drawable;
    };

    static constexpr float CellSize = 8; ///< World units.
    static constexpr std::size_t Side = 64;
    static constexpr std::size_t Oversized = Side * Side; ///< The cell of those too large for any other.

    static std::size_t CellOf(Rect area);
    void Put(Drawable& drawable, std::size_t cell, Rect area);
    void TakeOut(const Drawable& drawable);
    void ApplyChanges();

    std::vector<std::vector<Item>> cells{Oversized + 1};
    std::vector<Handle<Drawable>> changed;
};

} // namespace Engine
