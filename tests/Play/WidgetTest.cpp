/*
 * Tests the banner, its spacer, the home window's layout, a clickable area and a walking character
 * inside the running game. Each test gets its own player in a small level, and some spawn the
 * widget under test from JSON. Tests that need the banner first go home and enter the chapter
 * again, as the first entry shows none.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/Popup/UIClickableArea.h"
#include "Nimbra/Tools/Integrations/Ads/BannerAdManager.h"
#include "Play/Player.h"
#include "Play/Yard.h"

#include <gtest/gtest.h>

namespace Tests {

using namespace Engine;
using Nimbra::BannerAdManager;

namespace {

class Widgets : public testing::Test {
protected:
    static bool ShowsBanner() { return BannerAdManager::Instance()->GetBannerVisible(); }

    void ComeBackFromHome() {
        player.Push(Ui::HomeButton);
        EXPECT_FALSE(ShowsBanner());
        player.EnterChapter(1);
        // The height is awaited because the spacer test calculates with it straight after this
        // returns.
        player.Await("the banner", [] { return BannerAdManager::Instance()->GetBannerHeight() > 0; });
    }

    // The pig's two way points lead to x = 3 and back to 0, so a first tap sends it right and a
    // second one left.
    Player player{Yard{}.WithPig("Key", {0, 0}, {{3, 0}, {0, 0}}).AsGame()};
};

} // namespace

TEST_F(Widgets, TheBannerComesWithTheSecondEntryAndAScreenCanHideItForAWhile) {
    Object& screen = player.Spawn(R"({"components": {"HideBannerView": {}}})");
    // Switched off before the banner comes, so that the screen does not hide it yet.
    screen.SetActive(false);
    EXPECT_FALSE(ShowsBanner());

    ComeBackFromHome();
    screen.SetActive(true);
    EXPECT_FALSE(ShowsBanner());
    screen.SetActive(false);
    EXPECT_TRUE(ShowsBanner());
}

TEST_F(Widgets, TheSpacerMakesUpForTheRoomThatTheLayoutLacks) {
    ComeBackFromHome();
    Object& canvas = player.Spawn(R"({"layer": "UI", "components": {"Canvas": {}}, "children": [
        {"name": "Panel", "components": {"RectTransform": {"size": 100}}},
        {"name": "Spacer", "components": {"RectTransform": {"size": 10},
            "BannerSpacerWidget": {"root": "/Panel", "self": ".", "rootCanvas": "/"}}}]})");
    const float needed = BannerAdManager::Instance()->GetBannerHeight() + 30;
    // A panel 100 lower leaves the spacer 50 less to add, half of the difference. At 900 there is
    // room to spare, and the spacer stops at 0 instead of going negative.
    for (const auto& [panelHeight, spacerHeight] :
         {std::pair{1920.0F, needed}, {1820.0F, needed - 50}, {900.0F, 0.0F}}) {
        RectTransform::Of(*canvas.Find("Panel")).SetHeight(panelHeight);
        // The spacer takes its new height during a frame, not when the panel changes.
        player.Step();
        EXPECT_NEAR(RectTransform::Of(*canvas.Find("Spacer")).Height(), spacerHeight, 0.01);
    }
}

TEST_F(Widgets, AtHomeEveryChapterCardStandsWholeAboveTheBarWithOrWithoutTheBanner) {
    const auto seeTheList = [&] {
        const auto onScreen = [&](const std::string& path) { return player.Get<RectTransform>(path).ScreenRect(); };
        const Rect list = onScreen(Ui::Home + "/Chapters");
        EXPECT_GT(list.min.y, onScreen(Ui::Home + "/Bar").max.y);
        // Without scrolling: a card cut off at the list's foot looks as if the bar covered it.
        const Rect last = RectTransform::Of(player.ChapterCard(3)).ScreenRect();
        // ChapterCard is content once the card's middle can be tapped, so both edges are compared
        // here to catch a card that is partly cut off.
        EXPECT_GE(last.min.y, list.min.y);
        EXPECT_LE(last.max.y, list.max.y);
    };
    player.Push(Ui::HomeButton);
    seeTheList();

    // The dressing room shows the banner when it closes.
    player.EnterChapter(1);
    // Makes the second entry, with which the banner comes. The list is then measured again with
    // less room.
    ComeBackFromHome();
    player.Push(Ui::HomeButton);
    player.Push(Ui::Home + "/Bar/DressUp");
    player.Push("Windows/DressingGameWindow/Controls/Home");
    ASSERT_TRUE(ShowsBanner());
    seeTheList();
}

TEST_F(Widgets, AClickableAreaTellsInsideFromOutsideOnceForEachClick) {
    Object& object =
        player.Spawn(R"({"components": {"RectTransform": {"size": 200}, "UIClickableArea": {}}})", &player.Find("Hud"));
    auto& area = object.Require<Game::UIClickableArea>();
    std::string heard;
    const auto inside = area.onClickedInside.Connect([&] { heard += "in "; });
    const auto outside = area.onClickedOutside.Connect([&] { heard += "out "; });
    player.Click(Player::ScreenPoint(object));
    // The area reaches only 100 from its middle, so a quarter of the screen's height is well
    // outside it.
    player.Tap(Player::ScreenPoint(object) + Vec2{0, Screen::Height() / 4});
    EXPECT_EQ(heard, "in out ");
    area.SetEnabled(false);
    EXPECT_FALSE(object.IsActive());
}

TEST_F(Widgets, ACharacterWalksFacingItsWayAndKeepsFacingItAtRest) {
    Object& carrier = player.Find("Game/Stage/Interactables/Pig/Carrier");
    const auto facesRight = [&] { return carrier.Find("Model")->LocalRotation().y == 180; };
    player.TapInScene(carrier);
    player.Idle(0.5);
    EXPECT_TRUE(carrier.Require<Animator>().GetBool("moving"));
    // After 1.5 seconds in all the first leg is over, so the facing is checked at rest.
    player.Idle(1);
    EXPECT_FALSE(carrier.Require<Animator>().GetBool("moving"));
    EXPECT_TRUE(facesRight());

    player.TapInScene(carrier);
    player.Idle(0.5);
    EXPECT_FALSE(facesRight());
}

} // namespace Tests
