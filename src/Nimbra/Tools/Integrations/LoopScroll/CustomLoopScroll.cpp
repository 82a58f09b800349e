/*
 * Stands between a recycled list, a pool of cells and a client. The list asks for a cell through
 * `GetObject`, has it filled through `ProvideData` and gives it back through `ReturnObject`, while
 * `_object2ItemMap` remembers the item component of each cell that is out. `Setup` has to come
 * first, since the pool does not exist before it.
 */
#include "Nimbra/Tools/Integrations/LoopScroll/CustomLoopScroll.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Common/Extension/SceneNodeExtensions.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<CustomLoopScroll> CustomLoopScrollType;
}

void CustomLoopScroll::Describe(Schema<CustomLoopScroll>& schema) {
    schema.Field("poolRoot", &CustomLoopScroll::poolRoot)
        .Field("scrollRect", &CustomLoopScroll::scrollRect)
        .Field("clearContentOnAwake", &CustomLoopScroll::clearContentOnAwake);
}

void CustomLoopScroll::Bind(Asset<Template> cellTemplate, Handle<ICustomLoopScrollHandler> client) {
    RemoveDesignTimeCells();
    _pooler.emplace(poolRoot, std::move(cellTemplate));
    _handler = client;
    // Comes last, so that the pool and the client are in place when the list first asks for a
    // cell.
    scrollRect->SetSource(this);
}

void CustomLoopScroll::Refresh(int amount, bool refill) {
    if (!Owner().IsActiveInHierarchy()) {
        // A later call replaces the number: 20 and then 35 while inactive gives 35 on enabling.
        _requestedRefillAmt = amount;
        return;
    }
    // Forgets any parked number, which would otherwise be applied again at the next enabling.
    _requestedRefillAmt.reset();
    scrollRect->SetTotalCount(amount);
    if (refill)
        scrollRect->RefillCells();
    else
        scrollRect->RefreshCells();
}

void CustomLoopScroll::Clear() {
    if (scrollRect) {
        // Goes before the rest, because cells given back here pass through `ReturnObject`, which
        // needs the map, the client and the pool.
        scrollRect->ClearCells();
        scrollRect->SetSource(nullptr);
    }
    _object2ItemMap.clear();
    _handler = nullptr;
    if (_pooler)
        _pooler->Dispose();
    _pooler.reset();
}

void CustomLoopScroll::ScrollToLast() {
    scrollRect->SetVerticalNormalizedPosition(0); // A column ends at the bottom.
}

Object& CustomLoopScroll::GetObject(int /*index*/) {
    bool isNew = false;
    Object& cell = _pooler.value().Get(Vec3{0}, &scrollRect->Content(), false, isNew);
    _object2ItemMap[&cell] = cell.Get<ICustomLoopScrollItem>();
    return cell;
}

void CustomLoopScroll::ReturnObject(Object& cell) {
    // Takes the entry out as it looks it up, so a cell returned twice is logged the second time
    // and not freed again.
    const auto entry = _object2ItemMap.extract(&cell);
    if (!entry) {
        Log::Error("item not found in CustomLoopScroll ReturnObject");
        return;
    }
    // With the client gone the reset is skipped, but the cell still goes back to the pool.
    if (_handler)
        _handler->ResetData(entry.mapped());
    _pooler.value().Free(cell);
}

void CustomLoopScroll::ProvideData(Object& cell, int index) {
    if (const auto entry = _object2ItemMap.find(&cell); entry == _object2ItemMap.end())
        Log::Error("item not found in CustomLoopScroll ProvideData");
    else if (_handler)
        _handler->ProvideData(entry->second, index);
}

void CustomLoopScroll::OnEnable() {
    if (_requestedRefillAmt)
        Refresh(*_requestedRefillAmt, false);
}

// A client further up comes to life first and may fill the list at once, so this cannot wait for OnCreate.
void CustomLoopScroll::RemoveDesignTimeCells() {
    // `Bind` and `OnCreate` both come here, in either order. The flag is cleared on the first
    // call, so the second cannot remove cells already in use.
    if (std::exchange(clearContentOnAwake, false))
        SceneNodeExtensions::RemoveAllChildren(scrollRect->Content());
}

} // namespace Nimbra
