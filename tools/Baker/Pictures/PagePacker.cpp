/*
 * Arranges pictures on shared pages in units of grid cells, then copies their pixels. PackPages
 * sorts the boxes by height and repeats three steps until none wait: place what fits on one page,
 * split the placed boxes from the rest, and draw the placed ones. A box's id is its picture's
 * index, so sorting and splitting do not lose track of which placement to fill.
 */
#include "Baker/Pictures/PagePacker.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Baker {
namespace {

// Packing counts in cells of the grid, which keeps every place aligned to it.
constexpr int PageCells = MaxPageSize / PagePadding;

// Rounds up to whole cells and adds a cell of margin on either side: 20 pixels take 3 cells, so 5
// in all.
int CellsWithMargins(int pixels) {
    return (pixels + PagePadding - 1) / PagePadding + 2;
}

bool IsPacked(const stbrp_rect& box) {
    return box.was_packed != 0;
}

/// Tries ever larger squares, so that a few pictures do not make a long, mostly empty strip.
void PackOnePage(std::vector<stbrp_rect>& boxes) {
    // Sides grow from 32 to 256 cells by 32. Each try starts afresh and overwrites the places of
    // the last; if even the largest page is too small, some boxes stay unpacked for the caller.
    for (int side = PageCells / 8; side <= PageCells; side += PageCells / 8) {
        stbrp_context context;
        std::array<stbrp_node, PageCells> nodes;
        stbrp_init_target(&context, side, side, nodes.data(), side);
        // One at a time, because the library's own sort leaves the order of equal boxes to the C library.
        for (stbrp_rect& box : boxes)
            stbrp_pack_rects(&context, &box, 1);
        if (std::all_of(boxes.begin(), boxes.end(), IsPacked))
            return;
    }
}

void Stamp(Bitmap& page, const Bitmap& picture, const Placement& place) {
    // A picture 20 pixels wide gives 32 here, so x runs from -8 to 31, which is its whole 5 cells.
    // Columns 20 to 31 repeat column 19.
    const int right = (CellsWithMargins(place.width) - 1) * PagePadding;
    const int bottom = (CellsWithMargins(place.height) - 1) * PagePadding;
    for (int y = -PagePadding; y < bottom; ++y) {
        for (int x = -PagePadding; x < right; ++x) {
            page.At(place.x + x, place.y + y) =
                picture.At(std::clamp(x, 0, place.width - 1), std::clamp(y, 0, place.height - 1));
        }
    }
}

void AddPage(PackedPages& packed, const std::vector<stbrp_rect>& boxes, const std::vector<Bitmap>& pictures) {
    int columns = 0;
    int rows = 0;
    for (const stbrp_rect& box : boxes) {
        columns = std::max(columns, box.x + box.w);
        rows = std::max(rows, box.y + box.h);
    }
    const int number = static_cast<int>(packed.pages.size());
    Bitmap& page = packed.pages.emplace_back(columns * PagePadding, rows * PagePadding);
    for (const stbrp_rect& box : boxes) {
        const Bitmap& picture = pictures[box.id];
        Placement& place = packed.placements[box.id];
        place = {number, (box.x + 1) * PagePadding, (box.y + 1) * PagePadding, picture.Width(), picture.Height()};
        Stamp(page, picture, place);
    }
}

} // namespace

bool CanPack(const Bitmap& picture) {
    return CellsWithMargins(std::max(picture.Width(), picture.Height())) <= PageCells;
}

PackedPages PackPages(const std::vector<Bitmap>& pictures) {
    std::vector<stbrp_rect> waiting;
    for (const Bitmap& picture : pictures) {
        // A box that fits no page would wait for ever, and the loop below would not end.
        if (!CanPack(picture))
            throw std::runtime_error("a picture is too large to share a page");
        waiting.push_back({.id = static_cast<int>(waiting.size()),
                           .w = CellsWithMargins(picture.Width()),
                           .h = CellsWithMargins(picture.Height())});
    }
    std::stable_sort(waiting.begin(), waiting.end(), [](const auto& a, const auto& b) { return a.h > b.h; });

    PackedPages packed;
    packed.placements.resize(pictures.size());
    while (!waiting.empty()) {
        PackOnePage(waiting);
        // Keeping the order leaves the rest sorted by height for the next page.
        const auto firstLeftOver = std::stable_partition(waiting.begin(), waiting.end(), IsPacked);
        AddPage(packed, {waiting.begin(), firstLeftOver}, pictures);
        waiting.erase(waiting.begin(), firstLeftOver);
    }
    return packed;
}

} // namespace Baker
