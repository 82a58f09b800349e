/*
 * Reads and writes the player's progress straight through to the engine's key-value preferences,
 * so there is no cached copy to keep in step. Each kind of record has its own key, built by the
 * helpers below or, for a power-up, taken from its id. Changes of a power-up count all go through
 * one setter, which stores the count and then broadcasts it. The collection is spread over a size,
 * an entry for each index and a flag for each item, and SetItemFound updates the three together.
 */
#include "Game/PlayerDataManager.h"

#include "Engine/Application.h"
#include "Engine/Core/Broadcast.h"
#include "Engine/Storage/Preferences.h"
#include "Game/EventBus/PowerUpInventoryChangedEvent.h"
#include "Game/GameConfig.h"

#include <fmt/core.h>

namespace Game {

using namespace Engine;

namespace {
constexpr std::string_view LastPlayedKey = "chapter_last_played";
constexpr std::string_view CollectionSizeKey = "total_item_found_v2";

// Chapter 2 gives "chapter2_current_episode". Stored progress is found only by this exact text, so
// a changed format would make players start their chapters again.
std::string EpisodeKey(int chapterId) {
    return fmt::format("chapter{0}_current_episode", chapterId);
}

std::string CollectionEntryKey(int index) {
    return fmt::format("item_found_index_v2_{0}", index);
}

// The keys of the collection's entries begin with the same prefix, so an item id must not begin
// with "index_v2_".
std::string CollectedKey(const std::string& itemId) {
    return "item_found_" + itemId;
}

std::string TutorialKey(int id, int ep) {
    return fmt::format("tut_{0}_{1}", id, ep);
}
} // namespace

void PlayerDataManager::Initialize() {
    Preferences::Current().SetString("bundle_version", std::string{Application::Version()});
}

int PlayerDataManager::GetPlayerLastPlayedChapter() const {
    return Preferences::Current().GetInt(LastPlayedKey, 1);
}

void PlayerDataManager::SetPlayerLastPlayedChapter(int chapterId) {
    Preferences::Current().SetInt(LastPlayedKey, chapterId);
}

int PlayerDataManager::GetPlayerChapterCurrentEpisodeId(int chapterId) const {
    return Preferences::Current().GetInt(EpisodeKey(chapterId), 1);
}

void PlayerDataManager::SetPlayerChapterCurrentEpisodeId(int chapterId, int episodeId) {
    Preferences::Current().SetInt(EpisodeKey(chapterId), episodeId);
}

// A power-up whose count was never stored reads as the starting stock, so new players need no
// first write. The id is itself the key and must differ from the other keys.
int PlayerDataManager::GetPowerUpCnt(const std::string& powerUpId) const {
    return Preferences::Current().GetInt(powerUpId, GameConfig::BeginPowerUpCnt);
}

void PlayerDataManager::SetPowerUpCnt(const std::string& powerUpId, int cnt) {
    Preferences::Current().SetInt(powerUpId, cnt);
    Broadcast<PowerUpInventoryChangedEvent>::Publish({powerUpId, cnt});
}

// The sum is formed in 64 bits before it is narrowed: 2147483647 plus 1 stays at 2147483647
// instead of overflowing.
void PlayerDataManager::AddPowerUpCnt(const std::string& powerUpId, int amt) {
    SetPowerUpCnt(powerUpId, Saturate(std::int64_t{GetPowerUpCnt(powerUpId)} + amt));
}

bool PlayerDataManager::ReducePowerUpCnt(const std::string& powerUpId, int amt) {
    const std::int64_t owned = GetPowerUpCnt(powerUpId);
    // With 2 owned, an amount of 3 is refused here before anything is stored or broadcast, while
    // an amount of 2 goes on and leaves 0.
    if (owned < amt)
        return false;
    SetPowerUpCnt(powerUpId, Saturate(owned - amt));
    return true;
}

int PlayerDataManager::GetTotalItemFound() const {
    return Preferences::Current().GetInt(CollectionSizeKey);
}

void PlayerDataManager::SetTotalItemFound(int amt) {
    Preferences::Current().SetInt(CollectionSizeKey, amt);
}

std::string PlayerDataManager::GetItemFoundByRecordIndex(int index) const {
    return Preferences::Current().GetString(CollectionEntryKey(index));
}

void PlayerDataManager::SetItemFoundRecordIndex(const std::string& itemId, int index) {
    Preferences::Current().SetString(CollectionEntryKey(index), itemId);
}

bool PlayerDataManager::IsItemFound(const std::string& itemId) const {
    return Preferences::Current().GetInt(CollectedKey(itemId)) == 1;
}

void PlayerDataManager::SetItemFound(const std::string& itemId) {
    // Without this check a second find of the same kind would add it to the collection twice.
    if (IsItemFound(itemId))
        return;
    // The old size is the new item's index, as entries count from 0: with 4 items stored, the size
    // becomes 5 and the item goes to index 4.
    const int index = GetTotalItemFound();
    SetTotalItemFound(Saturate(std::int64_t{index} + 1));
    SetItemFoundRecordIndex(itemId, index);
    Preferences::Current().SetInt(CollectedKey(itemId), 1);
}

bool PlayerDataManager::IsTutorialSeen(int id, int ep) const {
    return Preferences::Current().GetInt(TutorialKey(id, ep)) == 1;
}

void PlayerDataManager::SetTutorialSeen(int id, int ep) {
    Preferences::Current().SetInt(TutorialKey(id, ep), 1);
}

} // namespace Game
