/*
 * Plays a small yard with simulated fingers, mouse and wheel, and checks what reaches the tap
 * event and how the main camera's view answers. A typical test notes which world point lies under
 * a screen point, makes a gesture, and looks at the same place again. Points are screen pixels
 * with y growing upwards, while view heights and bounds are world units.
 */
#include "Engine/Cameras/Camera.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/RectTransform.h"
#include "Game/PanAndZoom.h"
#include "Play/Player.h"
#include "Play/Yard.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace Tests {

using namespace Engine;

namespace {

class Gestures : public testing::Test {
protected:
    static Rect View() { return Camera::Main()->VisibleArea(); }
    static Vec2 Under(Vec2 point) { return Camera::Main()->ScreenToWorld({point, 0}); }

    // The release is posted before the step of `seconds`, so the time held passes in the very
    // frame that takes up the release.
    void Press(bool withMouse, Vec2 from, Vec2 to, double seconds) {
        const auto post = [&](TouchPhase phase, Vec2 point) {
            // The move gets a frame of its own before the button changes, and that frame lasts no
            // time, so it does not lengthen the hold.
            if (withMouse) {
                Input::Current().Post(MouseMoved{point});
                player.Step(0);
                Input::Current().Post(MouseButton{point, phase == TouchPhase::Began});
            } else {
                Input::Current().Post(FingerChanged{0, phase, point});
            }
        };
        post(TouchPhase::Began, from);
        player.Step();
        post(TouchPhase::Ended, to);
        player.Step(seconds);
        player.Step();
    }

    void Wheel(Vec2 point, float steps) {
        player.Send(MouseMoved{point});
        player.Send(WheelTurned{steps});
    }

    Player player{Yard{}.With("Key", {{9, 9}}).AsGame()};
    // Must stay below `player`: members start in this order, and the size is read once the game is
    // up.
    const Vec2 centre = Vec2{Screen::GetSize()} / 2.0F;
};

} // namespace

TEST_F(Gestures, ATapIsShortStillAndClearOfTheUi) {
    int taps = 0;
    const auto listening = Game::PanAndZoom::Events().onTap.Connect([&](Vec2) { ++taps; });
    const Vec2 onHeading = Player::ScreenPoint(player.Find(Ui::Total));
    const Vec2 belowHeading = onHeading - Vec2{0, 39};
    struct Case {
        const char* name;
        Vec2 from;
        Vec2 to;
        double seconds;
        int taps;
    };
    for (const bool withMouse : {false, true}) {
        // Both limits are inclusive: 40 pixels in 0.4 seconds is still a tap, while 40.5 pixels or
        // 0.41 seconds is enough to spoil one.
        for (const Case& test :
             {Case{"at both limits", centre, centre + Vec2{40, 0}, 0.4, 1}, Case{"too long", centre, centre, 0.41, 0},
              Case{"too far", centre, centre + Vec2{40.5F, 0}, 0.1, 0},
              Case{"beside the UI", belowHeading, belowHeading, 0.1, 1},
              Case{"starts on the UI", onHeading, belowHeading, 0.1, 0},
              Case{"ends on the UI", belowHeading, onHeading, 0.1, 0}}) {
            taps = 0;
            Press(withMouse, test.from, test.to, test.seconds);
            EXPECT_EQ(taps, test.taps) << test.name << (withMouse ? ", mouse" : ", finger");
        }
    }
}

TEST_F(Gestures, TheSceneFollowsADragThatStartsOnItAndStopsAtTheBounds) {
    const Vec2 onHeading = Player::ScreenPoint(player.Find(Ui::Total));
    const Rect start = View();
    player.Drag(onHeading, centre);
    EXPECT_EQ(View(), start);

    const Vec2 grip = centre + Vec2{0, 200};
    const Vec2 held = Under(grip);
    player.Send(MouseMoved{grip});
    player.Send(MouseButton{grip, true});
    player.Send(MouseMoved{onHeading});
    player.Send(MouseButton{onHeading, false});
    player.Send(MouseMoved{centre});
    EXPECT_LT(glm::distance(Under(onHeading), held), 0.001F);

    // Against the world's edges, its corners come out from under the list, the power-ups and the heading.
    const auto onScreen = [&](const std::string& path) { return player.Get<RectTransform>(path).ScreenRect(); };
    const Vec2 bottomLeft{onScreen("Hud/Level/Progress/Column").max.x, onScreen("Hud/Level/PowerUps").max.y};
    const Vec2 topRight{Screen::Width(), onScreen("Hud/Level/Progress/Heading").min.y};
    // Dragging up and right, to 1.9 times the centre, brings the world's bottom left corner into
    // view; the opposite way brings the top right.
    for (const auto& [way, corner, world] :
         {std::tuple{centre * 1.9F, bottomLeft, Vec2{-24, -23}}, std::tuple{centre * 0.1F, topRight, Vec2{8, 9}}}) {
        for (int drag = 0; drag < 8; ++drag)
            player.Drag(centre, way);
        EXPECT_LT(glm::distance(Under(corner), world), 0.001F) << world.x << ", " << world.y;
    }
}

TEST_F(Gestures, AZoomKeepsItsPointAndItsLimits) {
    const Vec2 point = centre + Vec2{80, 120};
    const Vec2 held = Under(point);
    // Twice the spread halves the height, here from 18 to 9.
    player.Pinch(point, 100, 200);
    EXPECT_NEAR(View().Height(), 9, 0.01);
    Wheel(point, 1);
    EXPECT_LT(View().Height(), 8.9);
    EXPECT_LT(glm::distance(Under(point), held), 0.001F);

    // A twentyfold pinch overshoots either way, so the view stops at 7 and then at 28.
    player.Pinch(centre, 20, 400);
    EXPECT_NEAR(View().Height(), 7, 0.001);
    player.Pinch(centre, 400, 20);
    EXPECT_NEAR(View().Height(), 28, 0.001);
    // At 16:9 a height of 28 would be 49.8 wide, more than the 32 units from -24 to 8, so the
    // width sets the limit now.
    Screen::SetSize({1280, 720});
    player.Step();
    EXPECT_NEAR(View().Width(), 32, 0.01);
}

TEST_F(Gestures, AZoomPassesThroughTheHudButNotThroughAListOrAPopup) {
    Wheel(Player::ScreenPoint(player.Find(Ui::Total)), 1);
    // Taken after the heading let the wheel through; the gestures below must leave it exactly so.
    const Rect zoomed = View();
    EXPECT_LT(zoomed.Height(), 17.9);

    Wheel(Player::ScreenPoint(player.Find(Ui::KindList)), 1);
    player.Push(Ui::SettingsButton);
    Wheel(centre, 1);
    player.Pinch({centre.x, 150}, 50, 100);
    EXPECT_EQ(View(), zoomed);
}

} // namespace Tests
