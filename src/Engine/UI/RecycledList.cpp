/*
 * Turns the scroll offset into a range of indexes, gives cells outside it back to the source, and
 * borrows, places and fills those inside it. `ShowContent` does this work, and runs whenever the
 * base class moves the offset or settles. The public calls change the count, the offset or the
 * `filled` flags and then lead there. `cells` stays sorted by index, which both the lookup and the
 * returning of cells rely on.
 */
#include "Engine/UI/RecycledList.h"

#include "Engine/Core/Guard.h"
#include "Engine/Scene/ComponentType.h"

#include <cmath>

namespace Engine {

namespace {
const ComponentType<RecycledList> RecycledListType;
} // namespace

void RecycledList::Describe(Schema<RecycledList>& schema) {
    schema.Base<ScrollView>()
        .Field("cellSize", &RecycledList::cellSize)
        .Field("spacing", &RecycledList::spacing)
        .Field("padding", &RecycledList::padding)
        .Field("lanes", &RecycledList::lanes)
        .Field("maxLines", &RecycledList::maxLines);
}

void RecycledList::SetTotalCount(int count) {
    totalCount = std::max(count, 0);
    Layout::Invalidate();
}

void RecycledList::RefillCells(int startIndex) {
    // With an empty range every index is at or past the end, so all cells go back.
    ReturnCellsOutside(0, 0);
    JumpTo(OffsetOf(startIndex));
    // `JumpTo` shows the content only if the offset changes. If it did, this second pass finds the
    // cells filled and just places them again.
    ShowContent();
}

void RecycledList::RefreshCells() {
    // The borrowed objects stay; a cleared flag makes `ShowCell` ask for the data again.
    for (Cell& cell : cells)
        cell.filled = false;
    Settle();
}

void RecycledList::ClearCells() {
    // The count has to be 0 first, or the refill would borrow cells again.
    SetTotalCount(0);
    RefillCells();
}

void RecycledList::ScrollToCell(int index, float pace) {
    if (pace > 0)
        GlideTo(OffsetOf(index), pace);
    else
        RefillCells(index);
}

void RecycledList::ScrollToCellWithinTime(int index, float seconds) {
    const auto distance = static_cast<float>(std::abs(OffsetOf(index) - Offset()));
    ScrollToCell(index, seconds > 0 ? distance / seconds : 0);
}

float RecycledList::PreferredSize(Axis axis) const {
    if (axis == Direction())
        return static_cast<float>(maxLines > 0 ? std::min(ContentLength(), LengthOf(maxLines)) : ContentLength());
    // Each lane brings a gap, and the last one is taken off: 3 lanes of 100 with gaps of 10 need
    // 320, plus padding.
    return static_cast<float>(LaneCount()) * (cellSize[axis] + spacing[axis]) - spacing[axis] + padding.Total()[axis];
}

double RecycledList::ContentLength() const {
    // A part-filled line counts whole: 10 cells in 3 lanes make 4 lines.
    return LengthOf(std::ceil(static_cast<double>(totalCount) / LaneCount()));
}

double RecycledList::LengthOf(double lines) const {
    // Without the floor of 0, an empty list would be one gap shorter than its padding.
    return std::max(lines * Pitch() - spacing[Direction()], 0.0) + padding.Total()[Direction()];
}

// The source may do anything to the list whenever it is called, so nothing is remembered across a call.
void RecycledList::ShowContent() {
    const auto [first, end] = IndexesInView();
    ReturnCellsOutside(first, end);
    for (int index = first; index < std::min(end, totalCount) && source && IsAlive(); ++index)
        Guard(Owner(), [&] { ShowCell(index); });
}

int RecycledList::LaneCount() const {
    const Axis across = Across(Direction());
    const float room = Rectangle().GetSize()[across] - padding.Total()[across];
    return lanes > 0 ? lanes : Layout::CellsThatFit(room, cellSize[across], spacing[across]);
}

double RecycledList::Pitch() const {
    // At least 1, as `IndexesInView` divides by it.
    return std::max(cellSize[Direction()] + spacing[Direction()], 1.0F);
}

double RecycledList::StartOf(int index) const {
    const int line = index / LaneCount();
    return (Direction() == Horizontal ? padding.low.x : padding.high.y) + line * Pitch();
}

double RecycledList::OffsetOf(int index) const {
    // Leaves out the leading padding, so cell 0 is at offset 0 and any other cell keeps that
    // padding before it.
    return WithinEnds(StartOf(index) - StartOf(0));
}

std::pair<int, int> RecycledList::IndexesInView() const {
    const auto firstOf = [this](double line) {
        return static_cast<int>(std::clamp<double>(line * LaneCount(), 0, totalCount));
    };
    // The range is half open. At offset 250, with cells of 100, gaps of 10, a view of 300, one
    // lane and no padding, it runs from floor(260 / 110) = 2 to ceil(550 / 110) = 5. Adding the
    // gap drops a line once only its gap is left in view.
    const double from = Offset() - StartOf(0);
    return {firstOf(std::floor((from + spacing[Direction()]) / Pitch())),
            firstOf(std::ceil((from + ViewLength()) / Pitch()))};
}

void RecycledList::ReturnCellsOutside(int first, int end) {
    std::erase_if(cells, [](const Cell& cell) { return !cell.object; });
    // As the cells are sorted, those outside the range lie at the two ends.
    while (!cells.empty() && (cells.front().index < first || cells.back().index >= end)) {
        const auto place = cells.back().index >= end ? cells.end() - 1 : cells.begin();
        Object* object = place->object.Get();
        // Erased before the source is called, since that call may change `cells` and leave `place`
        // dangling.
        cells.erase(place);
        if (object && source)
            Guard(Owner(), [&] { source->ReturnObject(*object); });
    }
}

void RecycledList::ShowCell(int index) {
    const auto find = [&] { return std::ranges::lower_bound(cells, index, {}, &Cell::index); };
    auto cell = find();
    if (cell == cells.end() || cell->index != index) {
        Object& object = source->GetObject(index);
        object.SetParent(&Content(), Keep::LocalPlacement);
        // Looked up again, because `GetObject` may have changed `cells`.
        cell = cells.insert(find(), {index, object});
        if (const auto next = cell + 1; next != cells.end() && next->object)
            object.SetSiblingIndex(next->object->SiblingIndex());
    }
    Place(*cell->object, index);
    // The flag is set before the call, so a source that causes another pass from within it is not
    // asked twice.
    if (!std::exchange(cell->filled, true))
        source->ProvideData(*cell->object, index);
}

void RecycledList::Place(Object& cell, int index) const {
    auto& rectangle = RectTransform::Of(cell);
    const Rect view = RectTransform::Of(Content()).LocalRect();
    PlaceAlong(rectangle, view, StartOf(index), cellSize[Direction()]);

    // The lanes lie together in the middle, the first at the left or top.
    const Axis across = Across(Direction());
    const Rect room = padding.Shrink(view);
    const auto count = static_cast<float>(LaneCount());
    const float gap = spacing[across];
    const float breadth = cellSize[across] > 0 ? cellSize[across] : (room.Extent()[across] + gap) / count - gap;
    // Three lanes of 100 with gaps of 10 lie at -110, 0 and 110 from the middle. The sign flips
    // for rows, since y points up.
    const float fromMiddle = (static_cast<float>(index % LaneCount()) - (count - 1) / 2) * (breadth + gap);
    const float middle = room.Centre()[across] + (across == Horizontal ? fromMiddle : -fromMiddle);
    rectangle.SetSpan(across, middle - breadth / 2, breadth);
}

} // namespace Engine
