/*
 * Measures and places children in a line. Along the line lengths and spacing add up; across it the
 * largest child counts. Arrange reuses the same sum to find what is left for stretching children.
 */
#include "Engine/UI/LineLayout.h"

#include "Engine/Scene/ComponentType.h"

namespace Engine {

namespace {
const ComponentType<RowLayout> RowLayoutType;
const ComponentType<ColumnLayout> ColumnLayoutType;
} // namespace

float LineLayout::PreferredSize(Axis axis) const {
    const auto items = Items();
    // The empty check keeps the unsigned `size() - 1` from wrapping round.
    float length = axis == along && !items.empty() ? spacing[axis] * static_cast<float>(items.size() - 1) : 0;
    for (const RectTransform* item : items) {
        // A stretching child counts as 0, so its present size can't feed back into the
        // measurement.
        const float own = item->Stretches(axis) ? 0 : item->GetSize()[axis];
        length = axis == along ? length + own : std::max(length, own);
    }
    return length + padding.Total()[axis];
}

void LineLayout::Arrange(Axis axis) {
    if (axis == along) {
        ArrangeAlong();
        return;
    }
    for (RectTransform* item : Items()) {
        const float length = item->Stretches(axis) ? Room(axis) : item->GetSize()[axis];
        Place(*item, axis, AlignedStart(axis, length), length);
    }
}

void LineLayout::ArrangeAlong() {
    const auto items = Items();
    const auto stretches = [this](const RectTransform* item) { return item->Stretches(along); };
    const auto sharers = static_cast<float>(std::ranges::count_if(items, stretches));
    const float taken = PreferredSize(along) - padding.Total()[along];
    // Children of 50, stretching and 30 with spacing 10 take 100. In a room of 300 the share is
    // 200, and they start at 0, 60 and 270.
    const float share = sharers > 0 ? std::max(Room(along) - taken, 0.0F) / sharers : 0;

    float start = AlignedStart(along, taken + share * sharers);
    for (RectTransform* item : items) {
        const float length = stretches(item) ? share : item->GetSize()[along];
        Place(*item, along, start, length);
        start += length + spacing[along];
    }
}

} // namespace Engine
