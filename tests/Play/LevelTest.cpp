/*
 * Checks the rules of a level on small made-up stages: finds, hints, power-ups, chests and
 * carriers, tutorials, chapters, export and the testers' panel. A test describes its stage as a
 * Yard, AsGame turns that into a setup with two episodes unless told otherwise, and a Player
 * starts the game from it. Input then goes in through buttons and scene taps, or straight to the
 * managers where a test needs a state that play would not reach quickly. Restarting the player
 * shows what was stored and what was merely in memory.
 */
#include "Engine/Assets/Catalogue.h"
#include "Engine/Graphics/SpriteAtlas.h"
#include "Engine/Graphics/SpriteMask.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/GameManager.h"
#include "Game/GameStructure.h"
#include "Game/HiddenObject.h"
#include "Game/HiddenObjectGroup.h"
#include "Game/Interactable/InteractableWayPoints.h"
#include "Game/LevelController.h"
#include "Game/LevelHiddenObjectProgress.h"
#include "Game/PlayerDataManager.h"
#include "Game/PowerUp/PowerUpManager.h"
#include "Game/UI/HiddenObjectItem.h"
#include "Game/UI/HiddenObjectProgressWidget.h"
#include "Play/Player.h"
#include "Play/Yard.h"

#include <gmock/gmock.h>

namespace Tests {

using namespace Engine;
using namespace Game;
using Nimbra::WindowType;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

namespace {

// The keys lie 1 and 2 units from the yard's origin, so which is nearer is not a tie.
Yard TwoKeys() {
    return Yard{}.With("Key", {{1, 0}, {-2, 0}});
}

/// One object of each of that many kinds.
Yard ManyKinds(int count) {
    // Started just to read the sprite names from the catalogue; it ends with this function, before
    // the test starts its own game.
    const TestApp app;
    const auto& sprites = Catalogue::Current().Get<SpriteAtlas>("Runtime/Runtime_HiddenObjects")->Sprites();
    Yard yard;
    // Fills rows of five around the origin: number 7 goes to (0, -1), and 23 kinds reach (0, 2).
    // Asking for more kinds than there are sprites throws.
    for (int i = 0; i < count; ++i)
        yard.With(sprites.at(i)->Name(), {{i % 5 - 2, i / 5 - 2}});
    return yard;
}

// The list has cells just for the kinds in view, so asking for one that is scrolled away throws.
Object& Cell(const Player& player, const std::string& kind) {
    for (const auto* cell : player.Find(Ui::KindList).GetAllInChildren<HiddenObjectItem>()) {
        if (cell->ItemName() == kind)
            return cell->Owner();
    }
    throw std::runtime_error{"no cell shows " + kind};
}

std::string CountOf(const Player& player, const std::string& kind) {
    return Cell(player, kind).Find("Count")->Require<Text>().GetText();
}

int Owned(const std::string& powerUp) {
    return PlayerDataManager::Instance().GetPowerUpCnt(powerUp);
}

bool IsPowerUpActive() {
    return PowerUpManager::Instance().HasActivePowerUp();
}

} // namespace

TEST(Finding, ATapFindsOneObjectOfEachKindUnderItAndNoneTwice) {
    Player player{Yard{}.With("Key", {{0, 0}, {0, 0}}).With("Balloon", {{0, 0}, {3, 0}}).AsGame()};
    HiddenObject& key = *LevelController::Instance()->AllObjects().front();
    player.TapInScene(key.Owner());
    // The tap has already found this key, so the second call must not count: one key and one
    // balloon make 2 of 4, though two keys lay under the tap.
    LevelController::Instance()->FindObject(key);
    EXPECT_EQ(player.Reads(Ui::Total), "2/4");
    EXPECT_THAT(player.speaker->played, Contains("Click_Hidden"));

    player.Restart();
    EXPECT_EQ(player.Reads(Ui::Total), "2/4");
    // Flags are stored by chapter, episode, kind and index within the kind, so the two keys are
    // told apart after the restart.
    EXPECT_EQ(Preferences::Current().GetInt("1_1_Key_0"), 1);
    EXPECT_EQ(Preferences::Current().GetInt("1_1_Key_1"), 0);
    EXPECT_EQ(Player::VisibleObjects().size(), 2U);
}

TEST(Finding, TwentyShowAtFirstAndManySmallKindsNeverRunDry) {
    Player player{ManyKinds(23).AsGame()};
    EXPECT_EQ(Player::VisibleObjects().size(), 20U);
    for (int found = 0; found < 20; ++found)
        player.FindOne();
    // Three of the 23 are still to be found but one shows: the rest are held back, yet the scene
    // is not left empty while something remains.
    EXPECT_EQ(Player::VisibleObjects().size(), 1U);
    EXPECT_TRUE(player.Get<Button>(Ui::Magnet).IsInteractable());
    player.FindAll();
    EXPECT_TRUE(Player::IsOpen(WindowType::EpisodeClearPopup));
    EXPECT_EQ(PlayerDataManager::Instance().GetTotalItemFound(), 23);
}

TEST(Finding, ACellCountsLateAndCatchesUpAfterAVisitHome) {
    Player player{Yard{}.With("Key", {{0, 0}, {1, 0}, {2, 0}}).AsGame()};
    player.FindOne();
    // The cell lags behind the find: still 0 after 1.1 seconds, and 1 after 1.4.
    player.Idle(1.1);
    EXPECT_EQ(CountOf(player, "Key"), "0/3");
    player.Idle(0.3);
    EXPECT_EQ(CountOf(player, "Key"), "1/3");

    player.FindOne();
    // Leaves before the second find has reached its cell, so the count must be caught up on the
    // way back.
    player.Push(Ui::HomeButton);
    player.EnterChapter(1);
    EXPECT_EQ(CountOf(player, "Key"), "2/3");
    // Going home and back keeps the level that was built; loading it again would log a second
    // line.
    EXPECT_EQ(player.Logged("loaded episode"), 1);
}

TEST(Finding, ARefilledCellForgetsItsLastKind) {
    Player player{TwoKeys().With("Balloon", {{0, 3}}).AsGame()};
    // Kept past the change of episode, to see that the cells let go of it. One still listening to
    // the old progress could show the last episode's count.
    const auto oldKeys = LevelController::Instance()->LevelProgresses().At("Key");
    player.FindAll();
    player.Push(Ui::EpisodeClear + "/Leave");
    EXPECT_FALSE(oldKeys->OnProgressUpdated.HasListeners());
    EXPECT_GT(Cell(player, "Balloon").Position().y, Cell(player, "Key").Position().y);
    EXPECT_EQ(HiddenObjectProgressWidget::OnHud().GetItemPosition("Key"), Cell(player, "Key").Position());
}

// The list shows nine of twelve kinds. A find's icon flies into its own kind's cell, or, when that is scrolled out of
// view, to the list's edge on the side where it lies: the sign of more below, the top edge above. It never lands in the
// cell of another kind: above, it ends on the edge and keeps off the first cell in view while it comes to its end.
TEST(Finding, AnIconFliesToItsKindOrTowardsWhereItLiesInTheList) {
    Player player{ManyKinds(12).AsGame()};
    // Gives the icon's place in each frame until it is gone, the last entry being the frame before
    // it ends. It follows the first child, so one icon may fly at a time, and the callers read the
    // last entry, so the tap must have set one flying.
    const auto findAndFollowTheIcon = [&](const std::string& kind) {
        player.TapInScene(LevelController::Instance()->HiddenObjectByGroup().At(kind)->ObjectList().front()->Owner());
        const Object& icons = player.Find("Hud/Level/Effects/Icons");
        std::vector<Rect> flight;
        while (icons.ChildCount() > 0) {
            flight.push_back(RectTransform::Of(*icons.Child(0).Find("Icon")).WorldRect());
            player.Step();
        }
        return flight;
    };
    const auto cellsAt = [&](Vec2 point) {
        std::vector<std::string> kinds;
        for (const auto* cell : player.Find(Ui::KindList).GetAllInChildren<HiddenObjectItem>()) {
            if (RectTransform::Of(cell->Owner()).ContainsWorldPoint(point))
                kinds.push_back(cell->ItemName());
        }
        return kinds;
    };
    // A kind is out of view when no cell carries its name. Sorting makes the choice of first and
    // last the same on every run.
    const auto kindsOutOfView = [&] {
        std::vector<std::string> kinds;
        for (const auto& [kind, progress] : LevelController::Instance()->LevelProgresses()) {
            if (std::ranges::none_of(player.Find(Ui::KindList).GetAllInChildren<HiddenObjectItem>(),
                                     [&](const auto* cell) { return cell->ItemName() == kind; }))
                kinds.push_back(kind);
        }
        std::ranges::sort(kinds);
        return kinds;
    };
    const std::vector<std::string> below = kindsOutOfView();
    ASSERT_EQ(below.size(), 3U);
    const Vec2 landing = findAndFollowTheIcon(below.back()).back().Centre();
    EXPECT_THAT(cellsAt(landing), testing::IsEmpty()) << below.back();
    EXPECT_TRUE(RectTransform::Of(player.Find(Ui::MoreKinds)).ContainsWorldPoint(landing)) << below.back();

    player.Push(Ui::MoreKinds);
    // Lets the list finish scrolling, after which the three missing kinds are those above.
    player.Idle(1);
    const std::vector<std::string> above = kindsOutOfView();
    ASSERT_EQ(above.size(), 3U);
    const Rect list = RectTransform::Of(player.Find(Ui::KindList)).WorldRect();
    const auto inView = player.Find(Ui::KindList).GetAllInChildren<HiddenObjectItem>();
    // World y grows upwards, so the highest cell is the first in view.
    const auto* first =
        *std::ranges::max_element(inView, {}, [](const auto* cell) { return cell->Owner().Position().y; });
    const Rect firstPicture = RectTransform::Of(*first->Owner().Find("Icon")).WorldRect();
    const std::vector<Rect> flight = findAndFollowTheIcon(above.front());
    constexpr std::size_t Slowing = 20; // A third of a second, in which the icon comes to its end.
    // Also keeps the unsigned subtraction below from wrapping round on a shorter flight.
    ASSERT_GT(flight.size(), Slowing);
    for (std::size_t frame = flight.size() - Slowing; frame < flight.size(); ++frame)
        EXPECT_FALSE(flight[frame].Overlaps(firstPicture)) << frame << " of " << flight.size();
    const float near = list.Width() / 20; // The icon's last frame before it ends.
    EXPECT_NEAR(flight.back().Centre().x, list.Centre().x, near);
    // Measured at the icon's lower edge, so the whole icon is above the list, not half over the
    // first cell.
    EXPECT_NEAR(flight.back().min.y, list.max.y, near);

    // This kind was out of view before the scroll and is in view now, so its icon ends in its own
    // cell and no other.
    EXPECT_THAT(cellsAt(findAndFollowTheIcon(below.front()).back().Centre()), testing::ElementsAre(below.front()));
}

TEST(Hints, ComeAfterTimeSpentPlayingOnly) {
    Player player{TwoKeys().AsGame()};
    const Object& nearest = Player::VisibleObjects().front()->Owner();
    player.Idle(25);
    player.Push(Ui::SettingsButton);
    player.Idle(10);
    player.Push("Windows/SettingPopup/Panel/Close");
    // 35 seconds have gone by, but 10 of them in the settings, and 25 are too few for a hint. The
    // next 6 make 31 seconds of play, and the hint appears as a mask on the object.
    EXPECT_FALSE(nearest.Get<SpriteMask>());
    player.Idle(6);
    EXPECT_TRUE(nearest.Get<SpriteMask>());

    // With these two used up, the compass is the one power-up left to point out.
    PlayerDataManager::Instance().SetPowerUpCnt("magnifier", 0);
    PlayerDataManager::Instance().SetPowerUpCnt("magnetic", 0);
    player.Idle(15);
    EXPECT_TRUE(Player::Sees(Ui::Compass + "/Flash"));

    // Brings the time played to 25 + 6 + 15 + 75 = 121 seconds, at which the progress popup has
    // come up.
    player.Idle(75);
    EXPECT_EQ(player.Reads(Ui::ProgressPopup + "/Words"), "Only 2 items to go !");
    player.Push(Ui::ProgressPopup + "/Continue");
    player.Push("Interstitial/Continue");
}

TEST(PowerUps, AreRefundedOnceWithoutATarget) {
    Player player{TwoKeys().AsGame(1)};
    player.FindAll();
    for (const char* id : {"magnifier", "magnetic", "compass"}) {
        EXPECT_TRUE(PowerUpManager::Instance().UsePowerUp(id));
        player.RunFrames(3);
        // Exactly 10 rules out both a lost power-up, which would leave 9, and a double refund,
        // which would leave 11.
        EXPECT_EQ(Owned(id), 10) << id;
    }
}

TEST(PowerUps, TheCompassTurnsFromObjectToObjectAndBlocksOthersUntilItEnds) {
    Player player{Yard{}.With("Key", {{0, 2}, {-3, 0}}).AsGame()};
    player.Push(Ui::Compass);
    // Seen from the yard's origin, (0, 2) lies at 90 degrees and (-3, 0) at 180, so the angle
    // tells which key is meant.
    EXPECT_NEAR(player.Find("PowerUpCompass").Angle(), 90, 0.1);
    player.FindOne();
    EXPECT_NEAR(player.Find("PowerUpCompass").Angle(), 180, 0.1);
    player.Push(Ui::Magnet);
    // The push had no effect while the compass was active, so nothing was taken from the stock.
    EXPECT_EQ(Owned("magnetic"), 10);
    player.Idle(15);
    EXPECT_FALSE(IsPowerUpActive());
}

TEST(PowerUps, TheMagnetWaitsWhileThePlayerIsAtHome) {
    Player player{TwoKeys().AsGame()};
    player.Push(Ui::Magnet);
    player.Push(Ui::HomeButton);
    // Long enough for the magnet to do its work in the scene. No other find is made in this test,
    // so the clear popup after the return can come from the magnet alone.
    player.Idle(3);
    EXPECT_FALSE(Player::IsOpen(WindowType::EpisodeClearPopup));
    player.EnterChapter(1);
    player.Push(Ui::EpisodeClear + "/Leave");
    EXPECT_EQ(player.Reads(Ui::Title), "Yard Episode 2");
    EXPECT_EQ(player.Reads(Ui::Total), "0/2");
}

TEST(PowerUps, TheMagnifierGoesWithItsTargetAndAnAdvertisementEarnsAnother) {
    Player player{TwoKeys().AsGame()};
    // One is left, so the first push empties the stock and the second has to offer an
    // advertisement instead.
    PlayerDataManager::Instance().SetPowerUpCnt("magnifier", 1);
    player.Push(Ui::Magnifier);
    LevelController::Instance()->FindObject(*Player::VisibleObjects().front());
    EXPECT_FALSE(IsPowerUpActive());

    player.Idle(1);
    player.Push(Ui::Magnifier);
    player.WatchAdvertisement();
    EXPECT_EQ(player.Reads(Ui::Magnifier + "/Stock"), "1");
}

TEST(Interactables, AChestOpensOnceAndTheMagnifierLeadsToIt) {
    Player player{Yard{}.WithChest("Key", {3, 2}).WithChest("Balloon", {-4, -4}).AsGame()};
    // What lies in a closed chest is out of the magnet's reach, so its button is off until the
    // first chest has opened and let its object out.
    EXPECT_FALSE(player.Get<Button>(Ui::Magnet).IsInteractable());
    player.Push(Ui::Magnifier);
    player.TapInScene(player.Find("PowerUpMagnifier"));
    EXPECT_FALSE(IsPowerUpActive());
    player.Idle(1.5);
    EXPECT_TRUE(player.Get<Button>(Ui::Magnet).IsInteractable());
    player.FindOne();

    player.Restart();
    const auto chests =
        GameStructure::GetAllFirstDepthComponent<InteractableBase>(player.Find("Game/Stage/Interactables"));
    // The opened chest is stored as such, while the other can still be opened.
    EXPECT_FALSE(chests.at(0)->IsInteractable());
    EXPECT_TRUE(chests.at(1)->IsInteractable());
}

TEST(Interactables, ACarrierTakesATapForEachLegAndLeavesTheObjectAtTheLast) {
    Player player{Yard{}.WithPig("Key", {0, 0}, {{2, 0}, {2, 3}}).AsGame()};
    const Object& carrier = player.Find("Game/Stage/Interactables/Pig/Carrier");
    player.TapInScene(carrier);
    // Comes while the first leg is under way and must not be saved up for the second.
    player.TapInScene(carrier);
    player.Idle(3);
    // The yard's origin is at (-8, -7) in the world, so the waypoint (2, 0) is (-6, -7) here, and
    // the last one, (2, 3), is (-6, -4) below.
    EXPECT_EQ(Vec2{carrier.Position()}, Vec2(-6, -7));
    EXPECT_TRUE(Player::VisibleObjects().empty());

    player.TapInScene(carrier);
    player.Idle(1.2);
    EXPECT_FALSE(carrier.IsActive());
    EXPECT_EQ(Vec2{Player::VisibleObjects().at(0)->Owner().Position()}, Vec2(-6, -4));
    EXPECT_TRUE(player.Get<Button>(Ui::Compass).IsInteractable());
}

TEST(Tutorials, OneLeftHalfWayComesAgainAndOneWithoutATargetEndsAtOnce) {
    TestApp::Setup setup = TwoKeys().With("Balloon", {{0, 4}}).AsGame(4);
    // Replaces the hook that the yard sets, and with it gone the first tutorial comes up.
    setup.wire = {};
    Player player{setup};
    player.Push(Ui::FirstTutorial + "/Step1/Target");
    player.Restart();
    EXPECT_TRUE(Player::Sees(Ui::FirstTutorial + "/Step1"));
    // Clears two episodes to reach the third, where the second tutorial belongs. This yard has no
    // chest for it, so it is marked as seen without being shown.
    for (int episode = 1; episode <= 2; ++episode) {
        player.FindAll();
        player.Push(Ui::EpisodeClear + "/Leave");
    }
    EXPECT_FALSE(Player::Sees(Ui::SecondTutorial));
    EXPECT_TRUE(PlayerDataManager::Instance().IsTutorialSeen(1, 3));
}

TEST(Tutorials, TheMagnifierPassesOverWhatATutorialHasOpened) {
    TestApp::Setup setup = Yard{}.WithChest("Key", {0, 0}).WithChest("Balloon", {4, 4}).AsGame(4);
    // Puts the player in the third episode from the start, so that the second tutorial comes at
    // once.
    setup.wire = [] { PlayerDataManager::Instance().SetPlayerChapterCurrentEpisodeId(1, 3); };
    Player player{setup};
    player.Push(Ui::SecondTutorial + "/Step1/Target");
    player.Idle(1);
    player.FindOne();
    // The tutorial's chest is open and its object found, so the magnifier must lead to the other
    // chest; a tap there ends it.
    player.Push(Ui::Magnifier);
    player.TapInScene(player.Find("PowerUpMagnifier"));
    EXPECT_FALSE(IsPowerUpActive());
}

TEST(Chapters, ProgressSurvivesARestartAtTheClearPopupAndTheLastEpisodeStays) {
    Player player{TwoKeys().AsGame()};
    player.FindAll();
    // The clear popup is still up and Leave was not pushed, so progress has to be stored at the
    // last find.
    player.Restart();
    EXPECT_EQ(player.Reads(Ui::Title), "Yard Episode 2");
    player.FindAll();
    player.Push(Ui::ChapterClear + "/Leave");
    EXPECT_FALSE(Player::Sees(Ui::ChapterClear));

    player.EnterChapter(1);
    // Longer than the 121 seconds after which the hints test meets the progress popup; with
    // nothing left to find, the home button must still be within reach.
    player.Idle(125);
    EXPECT_EQ(player.Reads(Ui::Total), "2/2");
    player.Push(Ui::HomeButton);
    EXPECT_EQ(PlayerDataManager::Instance().GetPlayerChapterCurrentEpisodeId(1), 2);
}

TEST(Chapters, AFinishedEpisodeThatIsNoLongerTheLastLeadsOn) {
    Player player{TwoKeys().AsGame()};
    // Sets the finds by hand, so both keys are found while the player's current episode is still
    // the first, as when episodes are added after a last one that was finished.
    Preferences::Current().SetInt("1_1_Key_0", 1);
    Preferences::Current().SetInt("1_1_Key_1", 1);
    player.Restart();
    player.Push(Ui::EpisodeClear + "/Leave");
    EXPECT_EQ(player.Reads(Ui::Title), "Yard Episode 2");
}

TEST(Chapters, AnEntryDuringALoadIsIgnored) {
    Player player{TwoKeys().AsGame()};
    GameManager::Instance()->LoadLevel(2);
    // One frame leaves the first load under way when the second is asked for.
    player.Step();
    GameManager::Instance()->LoadLevel(1);
    player.Settle();
    EXPECT_EQ(player.Reads(Ui::Title), "Sunny Bay Episode 1");
}

TEST(Chapters, ABrokenEpisodeIsNamedEachTimeAndLeadsHome) {
    Yard yard = TwoKeys();
    yard.stage.sceneObject.push_back({"Scenery/Nothing", {}});
    Player player{yard.AsGame()};
    // The first pass meets the faults of the start itself, the second those of entering the
    // chapter again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(player.TakeFaults(),
                    Contains(AllOf(HasSubstr("episodes/Yard.json: sceneObject[0]"), HasSubstr("Scenery/Nothing"))));
        ASSERT_TRUE(Player::IsOpen(WindowType::HomeWindow));
        player.EnterChapter(1);
    }
    // The loop ends with one more entry, whose faults are taken here.
    player.TakeFaults();
}

TEST(Assembly, WhatIsBuiltExportsAsItWasRead) {
    Yard yard = TwoKeys().WithPig("Balloon", {1, 1}, {{2, 0}, {2, 3}});
    // A turned key shows that rotation too comes through the export.
    yard.stage.hiddenGroups[0].obj[1].rotation = 90;
    Player player{yard.AsGame()};
    const ObjGroup keys = LevelController::Instance()->HiddenObjectByGroup().At("Key")->GetObjGroupStruct();
    EXPECT_EQ(ToJson(keys), ToJson(yard.stage.hiddenGroups[0]));
    const auto pig = player.Get<InteractableBase>("Game/Stage/Interactables/Pig").GetSceneObjStruct();
    EXPECT_EQ(pig.args, yard.stage.interactableObject[0].args);
    EXPECT_EQ(ToJson(pig.obj), ToJson(yard.stage.interactableObject[0].obj));
}

TEST(Testers, ThePanelIsThereOnlyWhenAskedFor) {
    TestApp::Setup setup = TwoKeys().WithChest("Balloon", {0, 3}).AsGame();
    {
        // Lives in its own block, so that this game has ended before the testers' one starts.
        const Player player{setup};
        EXPECT_FALSE(Player::Sees("Testers"));
    }
    setup.debug = true;
    Player tester{setup};
    tester.Push("Testers/Switch");
    tester.Push("Testers/Commands/FindNextItem");
    EXPECT_EQ(tester.Reads(Ui::Total), "1/3");
    // The balloon sits in a closed chest, which this command leaves shut, so two of three is
    // right.
    tester.Push("Testers/Commands/FindAllItem");
    EXPECT_EQ(tester.Reads(Ui::Total), "2/3");
}

TEST(Testers, ADebugStartSetsUpALevelWithoutAChapter) {
    TestApp::Setup setup;
    // Starts an app for a moment to read the real template, then changes a single setting in its
    // text, so the rest stays as the game has it.
    setup.files["templates/Game/Game.json"] = [] {
        const TestApp app;
        std::string text = Catalogue::Current().File("templates", "Game/Game").Read();
        const std::string plain = R"("GameManager": {})";
        // If the template no longer holds exactly this text, find gives npos and replace throws,
        // so the test cannot go on with an unchanged file.
        return text.replace(text.find(plain), plain.size(), R"("GameManager": { "debugStart": true })");
    }();
    const Player player{setup};
    EXPECT_EQ(player.Reads(Ui::Title), "");
    EXPECT_EQ(player.Reads(Ui::Total), "0/0");
}

} // namespace Tests
