/*
 * Checks that power-up counts stop at their limits, and that progress is stored under fixed
 * preference keys. Each test makes its own application before it asks for the manager.
 */
#include "Engine/Core/Broadcast.h"
#include "Engine/Storage/Preferences.h"
#include "Game/EventBus/PowerUpInventoryChangedEvent.h"
#include "Game/PlayerDataManager.h"
#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {

using namespace Engine;
using namespace Game;

// The first call takes 10 and announces 0. The refused one announces nothing. Adding 2 to the
// largest int leaves it there, yet is still announced.
TEST(PlayerData, ACountIsNeverOverspentOrOverflowed) {
    const TestApp app;
    PlayerDataManager& data = PlayerDataManager::Instance();
    std::vector<int> announced;
    const auto listening = Broadcast<PowerUpInventoryChangedEvent>::Subscribe(
        [&](const PowerUpInventoryChangedEvent& change) { announced.push_back(change.newAmt); });
    constexpr int Most = std::numeric_limits<int>::max();

    EXPECT_TRUE(data.ReducePowerUpCnt("compass", 10));
    EXPECT_FALSE(data.ReducePowerUpCnt("compass", 1));
    data.AddPowerUpCnt("compass", Most);
    data.AddPowerUpCnt("compass", 2);
    EXPECT_THAT(announced, testing::ElementsAre(0, Most, Most));
}

// Renaming a key would cut players off from their saved progress. The second "Key" is not counted:
// the total is 2, and "Top Hat" has index 1, as the indices start at 0.
TEST(PlayerData, KeepsTheKeysThatSavedGamesHave) {
    const TestApp app;
    PlayerDataManager& data = PlayerDataManager::Instance();
    for (const char* kind : {"Key", "Top Hat", "Key"})
        data.SetItemFound(kind);
    data.SetPlayerLastPlayedChapter(2);
    data.SetPlayerChapterCurrentEpisodeId(2, 3);
    data.SetTutorialSeen(1, 3);

    const Preferences& stored = Preferences::Current();
    EXPECT_EQ(stored.GetInt("total_item_found_v2"), 2);
    EXPECT_EQ(stored.GetString("item_found_index_v2_1"), "Top Hat");
    EXPECT_EQ(stored.GetInt("item_found_Key"), 1);
    EXPECT_EQ(stored.GetInt("chapter_last_played"), 2);
    EXPECT_EQ(stored.GetInt("chapter2_current_episode"), 3);
    EXPECT_EQ(stored.GetInt("tut_1_3"), 1);
}

} // namespace Tests
