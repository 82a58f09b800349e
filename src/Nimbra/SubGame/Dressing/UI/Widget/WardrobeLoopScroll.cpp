/*
 * Orders item ids for a scrolling list and hands them out as the scroll asks for cells. Setup
 * sorts and counts at once, but leaves the refresh and the jump to a routine one frame later.
 */
#include "Nimbra/SubGame/Dressing/UI/Widget/WardrobeLoopScroll.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Template.h"
#include "Nimbra/SubGame/Dressing/UI/Widget/WardrobeCard.h"

#include <fmt/core.h>

#include <numeric>

namespace Nimbra {

using namespace Engine;

void WardrobeLoopScroll::Describe(Schema<WardrobeLoopScroll>& schema) {
    schema.Field("dressCardTemplate", &WardrobeLoopScroll::dressCardTemplate)
        .Field("loopScroll", &WardrobeLoopScroll::loopScroll)
        .Field("countLabel", &WardrobeLoopScroll::countLabel);
}

WardrobeLoopScroll::WardrobeLoopScroll(std::size_t itemCount) : ids(itemCount) {
    // Items are numbered from 0 without gaps: a count of 4 gives 0, 1, 2, 3.
    std::iota(ids.begin(), ids.end(), 0);
}

void WardrobeLoopScroll::OnCreate() {
    loopScroll->Setup(dressCardTemplate, *this);
    loopScroll->Refresh(Count(), false);
}

void WardrobeLoopScroll::Setup() {
    // False sorts before true, so owned items lead, each part by rising id. With 1 and 3 owned out
    // of four, the order is 1, 3, 0, 2.
    std::ranges::sort(ids, {}, [this](int id) { return std::pair{!IsOwned(id), id}; });
    countLabel->SetText(fmt::format("{0}/{1}", OwnedCount(), Count()));
    StartRoutine(ScrollToCell());
}

Routine WardrobeLoopScroll::ScrollToCell() {
    co_await NextFrame{};
    loopScroll->Refresh(Count(), false);
    loopScroll->ScrollToCell(static_cast<int>(std::ranges::find(ids, CurrentId()) - ids.begin()), 0);
    SetAllSeen(); // The cards in view keep the marks that they have just been given.
}

void WardrobeLoopScroll::ProvideData(ICustomLoopScrollItem* item, int index) {
    auto* card = dynamic_cast<WardrobeCard*>(item);
    if (!card)
        throw std::logic_error("The cells of " + Owner().Path() + " are no cards.");
    // The index is a place in the sorted list, not an item id.
    card->Setup(ids.at(index));
}

} // namespace Nimbra
