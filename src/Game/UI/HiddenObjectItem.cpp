/*
 * Shows one kind's picture, name and progress in a cell that the scrolling list reuses for
 * different kinds. Setup ties the cell to a progress record and listens for its changes; Clear
 * cuts that tie. A change reaches the display after a delay if the cell is active, at once if not.
 */
#include "Game/UI/HiddenObjectItem.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/GameEnum.h"
#include "Game/LevelHiddenObjectProgress.h"
#include "Nimbra/UI/Atlas/AtlasManager.h"

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<HiddenObjectItem> HiddenObjectItemType;

/// The count waits for the flying icon.
constexpr float UpdateDelay = 1.3F;
} // namespace

void HiddenObjectItem::Describe(Schema<HiddenObjectItem>& schema) {
    schema.Field("icon", &HiddenObjectItem::icon)
        .Field("progress", &HiddenObjectItem::progress)
        .Field("nameText", &HiddenObjectItem::nameText)
        .Field("completedRoot", &HiddenObjectItem::completedRoot)
        .Field("nameTagRoot", &HiddenObjectItem::nameTagRoot)
        .Field("onCounted", &HiddenObjectItem::onCounted);
}

void HiddenObjectItem::Setup(std::shared_ptr<LevelHiddenObjectProgress> data) {
    // A reused cell may still listen to its former kind or be waiting to show that kind's count,
    // so both are ended before the new data comes in.
    Clear();
    _data = std::move(data);
    subscription = _data->OnProgressUpdated.Connect([this] { OnProgressUpdate(); });
    icon->SetSprite(AtlasManager::Instance()->GetSprite(AtlasType::HiddenObject, _data->name));
    nameText->SetText(_data->name);
    UpdateInstantly();
}

void HiddenObjectItem::Clear() {
    subscription = {};
    _data = nullptr;
    if (nameTagRoot)
        nameTagRoot->SetActive(false);
    StopAllRoutines();
}

void HiddenObjectItem::UpdateInstantly() {
    // OnEnable can come while the cell has no data, before Setup or after Clear.
    if (!_data)
        return;
    progress->SetText(_data->ToString());
    progress->Owner().SetActive(!_data->IsCompleted());
    completedRoot->SetActive(_data->IsCompleted());
}

std::string HiddenObjectItem::ItemName() const {
    return _data ? _data->name : "";
}

/// Being switched off has ended any wait for a new count.
void HiddenObjectItem::OnEnable() {
    UpdateInstantly();
}

void HiddenObjectItem::OnProgressUpdate() {
    // An inactive cell has no one watching, so it takes the new count without the wait and without
    // onCounted.
    if (Owner().IsActiveInHierarchy())
        StartRoutine(UpdateLater());
    else
        UpdateInstantly();
}

// The count is read after the wait, not when the find happens. With finds at 0 and 0.5 seconds,
// the waits end at 1.3 and 1.8, and the first may already show both.
Routine HiddenObjectItem::UpdateLater() {
    co_await Seconds{UpdateDelay};
    UpdateInstantly();
    onCounted.Emit();
}

} // namespace Game
