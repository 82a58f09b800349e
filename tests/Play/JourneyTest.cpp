/*
 * Plays the game's own chapters from a fresh start, the first test in detail and the second
 * through to the end. The helpers of the first test take over the game where the one before left
 * it, so their order matters: the heading counts 1, 2 and 5 finds in the first episode, and the
 * power-ups fall from 30 to 27 before a reward adds more. Steps mostly go through buttons and
 * scene taps, and results are read from the screen and the player's data.
 */
#include "Engine/Graphics/Display.h"
#include "Engine/Platform/Screen.h"
#include "Engine/UI/Text.h"
#include "Game/HiddenObject.h"
#include "Game/LevelController.h"
#include "Game/LevelResourceManager.h"
#include "Game/PlayerDataManager.h"
#include "Game/PowerUp/PowerUpManager.h"
#include "Game/UI/Window/Home/View/ItemCollectionCard.h"
#include "Play/Player.h"

#include <gmock/gmock.h>

namespace Tests {

using namespace Engine;
using namespace Game;
using Nimbra::WindowType;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

int PowerUpsOwned() {
    const PlayerDataManager& data = PlayerDataManager::Instance();
    return data.GetPowerUpCnt("magnifier") + data.GetPowerUpCnt("magnetic") + data.GetPowerUpCnt("compass");
}

// The home button, the magnet and the pinch must do nothing while the tutorial is up: home stays
// closed, the stock stays whole and the first object stays exactly at the screen's centre.
void PlayTheFirstTutorial(Player& player) {
    player.Tap(Ui::HomeButton);
    player.Tap(Ui::Magnet);
    player.Pinch({270, 300}, 100, 200);
    EXPECT_FALSE(Player::IsOpen(WindowType::HomeWindow));
    EXPECT_EQ(PowerUpsOwned(), 30);
    EXPECT_EQ(Player::ScreenPoint(Player::VisibleObjects().front()->Owner()), Vec2{Screen::GetSize()} / 2.0F);

    player.Push(Ui::FirstTutorial + "/Step1/Target");
    EXPECT_THAT(player.Reads(Ui::Total), StartsWith("1/"));
    player.Push(Ui::FirstTutorial + "/Step2/Speech/Done");
    EXPECT_FALSE(Player::Sees(Ui::FirstTutorial));
}

void UseEveryPowerUp(Player& player) {
    player.Push(Ui::Magnifier);
    player.Tap(Player::ScreenPoint(player.Find("PowerUpMagnifier")));
    EXPECT_THAT(player.Reads(Ui::Total), StartsWith("2/"));
    // One magnet brings in three objects, which takes time, so the count goes from 2 to 5. The
    // compass finds nothing itself, and the three uses cost one each.
    player.Push(Ui::Magnet);
    player.Idle(2);
    EXPECT_THAT(player.Reads(Ui::Total), StartsWith("5/"));
    player.Push(Ui::Compass);
    EXPECT_TRUE(Player::Sees("PowerUpCompass"));
    EXPECT_EQ(PowerUpsOwned(), 27);
}

void ClaimReward(Player& player, const std::string& clearPopup) {
    // The size of the reward is left open: it need only leave more than before.
    const int before = PowerUpsOwned();
    player.Push(clearPopup + "/Offer/Claim");
    player.WatchAdvertisement();
    EXPECT_GT(PowerUpsOwned(), before);
    player.Push(Ui::Reward + "/Ok");
    EXPECT_FALSE(Player::Sees(clearPopup));
    EXPECT_FALSE(Player::Sees(Ui::Reward));
}

void RestartAndRate(Player& player) {
    // Ten finds are made before the restart, which must bring back the same episode and count.
    while (LevelController::Instance()->FoundObjectCount() < 10)
        player.FindOne();
    const std::string total = player.Reads(Ui::Total);
    player.Restart();
    EXPECT_EQ(player.Reads(Ui::Title), "Market Town Episode 2");
    EXPECT_EQ(player.Reads(Ui::Total), total);

    // The rating popup breaks in at the thirtieth find and is closed so that the caller can play
    // on.
    while (!Player::IsOpen(WindowType::RatingPopup))
        player.FindOne();
    EXPECT_THAT(player.Reads(Ui::Total), StartsWith("30/"));
    player.Push("Windows/RatingPopup/Panel/Buttons/Cancel");
}

void LookAroundAtHome(Player& player) {
    Object& locked = player.ChapterCard(3);
    player.Tap(Player::ScreenPoint(locked));
    const Object& tip = *locked.Find("Tip/Words");
    EXPECT_TRUE(tip.IsActiveInHierarchy());
    EXPECT_EQ(tip.Require<Text>().GetText(), "Complete chapter 2 episode 3 to unlock");

    player.Push(Ui::Home + "/Bar/Collection");
    EXPECT_FALSE(Player::Sees(Ui::Home + "/Chapters"));
    const auto cards = player.Find(Ui::Home + "/Collection").GetAllInChildren<ItemCollectionCard>();
    const auto shown =
        std::ranges::count_if(cards, [](const auto* card) { return card->Owner().Find("Found")->IsActive(); });
    // Guards the comparison below, which would also hold with no card shown and nothing collected.
    EXPECT_GT(shown, 4);
    EXPECT_EQ(shown, PlayerDataManager::Instance().GetTotalItemFound());
    // Leaves the chapters in front again for the caller, which enters one next.
    player.Push(Ui::Home + "/Bar/Chapters");
}

} // namespace

TEST(Journey, FromTheFirstLaunchToTheSecondChapter) {
    Player player;
    EXPECT_EQ(player.Reads(Ui::Title), "Market Town Episode 1");
    PlayTheFirstTutorial(player);
    UseEveryPowerUp(player);
    player.FindAll();
    ClaimReward(player, Ui::EpisodeClear);

    RestartAndRate(player);
    player.FindAll();
    player.Push(Ui::EpisodeClear + "/Leave");

    player.Push(Ui::SecondTutorial + "/Step1/Target");
    player.FindAll();
    player.Push(Ui::EpisodeClear + "/Leave");

    player.FindAll();
    ClaimReward(player, Ui::ChapterClear);
    LookAroundAtHome(player);
    player.EnterChapter(2);
    EXPECT_EQ(player.Reads(Ui::Title), "Sunny Bay Episode 1");

    const std::string events = player.data.Read("services/attribution.jsonl");
    for (const char* expected :
         {"ep_clear", "use_power_up", "episode_clear_reward_attempted", "chapter_clear_reward_completed"})
        EXPECT_THAT(events, HasSubstr(expected));

    // With the second chapter open the game starts at home, which is not drawn again while it is left alone.
    player.Restart();
    ASSERT_TRUE(Player::IsOpen(WindowType::HomeWindow));
    player.Idle(1);
    // Pictures that arrive late would change the list, so they are waited for and drawn before the
    // copy is taken.
    Display::Current().WaitForPictures();
    player.Step();
    const DrawList still = Display::Current().List();
    player.Idle(0.7);
    EXPECT_TRUE(Display::Current().List().LooksLike(still));
}

TEST(Journey, EveryEpisodeOfEveryChapterCanBeFinished) {
    Player player;
    for (int id = 1; id <= LevelResourceManager::Instance().AllChapterData().Count(); ++id) {
        const ChapterData& chapter = LevelResourceManager::Instance().AllChapterData().At(id);
        // The first launch opens chapter 1 by itself.
        if (id > 1)
            player.EnterChapter(id);
        for (std::size_t episode = 1; episode <= chapter.episodes.size(); ++episode) {
            // Also shows that the last Leave or entry led to the right episode; the test stops
            // here if it did not.
            ASSERT_EQ(player.Reads(Ui::Title), fmt::format("{0} Episode {1}", chapter.chapterName, episode));
            player.FindAll();
            player.DealWithInterruptions();
            player.Push((episode < chapter.episodes.size() ? Ui::EpisodeClear : Ui::ChapterClear) + "/Leave");
        }
    }
    // Inactive cards count too, as the collection may be hidden. More kinds collected than cards
    // would mean a kind without a card.
    const auto cards = player.Find(Ui::Home).GetAllInChildren<ItemCollectionCard>(Search::IncludeInactive);
    EXPECT_LE(PlayerDataManager::Instance().GetTotalItemFound(), std::ssize(cards));
}

} // namespace Tests
