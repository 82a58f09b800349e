#pragma once

#include "Baker/Pictures/Bitmap.h"

namespace Baker {

constexpr int MaxPageSize = 2048;

/// The margin around a packed picture, and the grid that it sits on. Three levels of mipmaps stay clean.
constexpr int PagePadding = 8;

struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct PackedPages {
    std::vector<Bitmap> pages;
    std::vector<Placement> placements; ///< One for each picture, in their order.
};

/// Whether a picture and its margin fit on a page.
bool CanPack(const Bitmap& picture);

/// Lays pictures out on as few pages as it can. Each margin repeats its picture's edge.
PackedPages PackPages(const std::vector<Bitmap>& pictures);

} // namespace Baker
