/*
 * Checks small interface widgets one by one: tabs, a wheel, greying out, a sliding menu, a
 * cooldown, touch effects and sprite atlases. Add spawns a widget under a shared canvas, and the
 * test then drives it by calls, clicks or waiting. The empty Ripple template serves as the touch
 * effect.
 */
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Platform/Screen.h"
#include "Nimbra/UI/Atlas/AtlasManager.h"
#include "Nimbra/UI/Common/Utils/SlideInMenu.h"
#include "Nimbra/UI/Common/Utils/UIGrayScaleHelper.h"
#include "Nimbra/UI/Common/Widget/SpinWheel.h"
#include "Nimbra/UI/Common/Widget/TabController.h"
#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {

namespace {

using namespace Engine;
using namespace Nimbra;
using namespace testing;

struct CommonWidgets : Test {
    Object& Add(std::string_view json) { return app.Spawn(json, &canvas); }

    TestApp app{{.files = {{"templates/Ripple.json", "{}"}}}};
    Object& camera = app.Spawn(R"({"template": "Common/HudCamera"})");
    Object& canvas = app.Spawn(R"({"name": "Canvas", "layer": "UI", "components": {"Canvas": {}}})");
};

TEST_F(CommonWidgets, OneTabIsOnAndItsPictureFollows) {
    Object& bar = Add(R"({"components": {"TabController": {"tabs": ["A", "B"], "defaultTab": "B"}}, "children": [
        {"name": "A", "components": {"Toggle": {}, "Image": {},
            "ToggleSpriteSwap": {"targetImage": ".", "spriteOn": "UI:star", "spriteOff": "UI:star_empty"}}},
        {"name": "B", "components": {"Toggle": {}, "CustomToggle": {}}, "children": [{"name": "Off"}, {"name": "On"}]}]})");
    auto& tabs = bar.Require<TabController>();
    // There are two tabs, so 2 and -1 are both out of range and must leave the default, B at index
    // 1, switched on.
    tabs.GoToTab(2);
    tabs.GoToTab(-1);
    EXPECT_TRUE(tabs.IsTabOn(1) && bar.Find("B/On")->IsActive());
    EXPECT_FALSE(tabs.IsTabOn(2) || bar.Find("B/Off")->IsActive());

    tabs.GoToTab(0);
    EXPECT_FALSE(tabs.IsTabOn(1) || bar.Find("B/On")->IsActive());
    EXPECT_EQ(bar.Find("A")->Require<Image>().GetSprite()->Name(), "star");
}

TEST_F(CommonWidgets, TheWheelTurnsClockwiseAndStopsWhereItIs) {
    Object& disc =
        Add(R"({"components": {"SpinWheel": {"centerPoint": ".", "multipliers": [1, 2, 3, 4, 5, 6, 7, 8]}}})");
    auto& wheel = disc.Require<SpinWheel>();
    // Eight slots take 45 degrees each and are centred on their angle, so slot 0 runs from 337.5
    // over 0 to 22.5. That puts 22.4 in slot 0, 22.5 in slot 1, 337 still in slot 7 and 359 back
    // in slot 0.
    for (const auto& [angle, slot] : std::map<float, int>{{22.4F, 0}, {22.5F, 1}, {337, 7}, {359, 0}}) {
        disc.SetLocalRotation({0, 0, angle});
        EXPECT_EQ(wheel.GetSlot(), slot) << angle;
    }
    wheel.StartAnimation();
    app.Wait(1.25);
    wheel.StopAnimation();
    app.Wait(0.5);
    // 7 is the multiplier of slot 6, between 247.5 and 292.5 degrees. Turning clockwise lowers the
    // angle, and the wait after the stop shows that the wheel does not run on.
    EXPECT_EQ(wheel.GetMultiplier(), 7);
}

TEST_F(CommonWidgets, GreyingOutWorksBeforeCreationAndReachesInactiveImages) {
    Object& card = Add(R"({"active": false, "components": {"UIGrayScaleHelper": {"uiGrayScaleMaterial": "GrayScale"}},
                           "children": [{"active": false, "components": {"Image": {}}}]})");
    // The card has never been active, so the call cannot rely on anything set up on waking. The
    // strength of 1.5 is limited to 1.
    card.Require<UIGrayScaleHelper>().SetGreyOut(true, 1.5F);
    ASSERT_TRUE(card.Child(0).Require<Image>().GetMaterial());
    EXPECT_EQ(card.Child(0).Require<Image>().GetMaterial()->Grey(), 1);
}

TEST_F(CommonWidgets, TheMenuSlidesBetweenTwoPlacesThatFollowTheScreensEdge) {
    Screen::SetSize({540, 960});
    Object& panel =
        Add(R"({"components": {"RectTransform": {"size": 300}, "SlideInMenu": {"rect": ".", "offset": 20}}})");
    // In the canvas's units the edge is at 540 and the offset of 20 counts as 40. Hidden, the
    // panel is at 540 + 40 + 300 = 880, shown at 540 - 40 = 500.
    EXPECT_FLOAT_EQ(panel.LocalPosition().x, 540 + 40 + 300);
    // Asking twice for the menu to be shown must not slide it out again.
    for (int i = 0; i < 2; ++i) {
        panel.Require<SlideInMenu>().ToggleMenu(true);
        app.Wait(0.25);
    }
    EXPECT_FLOAT_EQ(panel.LocalPosition().x, 540 - 40);

    Screen::SetSize({1000, 960});
    app.Step();
    EXPECT_FLOAT_EQ(panel.LocalPosition().x, 1000 - 40);
}

TEST_F(CommonWidgets, ACooldownLocksItsButtonForAWhile) {
    auto& button =
        Add(R"({"name": "Go", "components": {"Button": {}, "CooldownButton": {"cooldown": 1}}})").Require<Button>();
    app.Click("Canvas/Go");
    app.Wait(0.9);
    EXPECT_FALSE(button.IsInteractable());
    app.Wait(0.2);
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(CommonWidgets, AFingerLeavesATouchEffectAndTheMouseNone) {
    Object& layer = Add(R"({"components": {"TouchEffect": {"uiCamera": "Eye", "touchEffect": "Ripple"}},
                            "children": [{"name": "Eye", "components": {"Camera": {"enabled": false}}}]})");
    app.Click(Vec2{50, 60});
    app.Tap(Vec2{100, 200});
    // One child is the camera, so two means a single effect, that of the tap. Its height on the
    // screen tells it from the click at 60.
    ASSERT_EQ(layer.ChildCount(), 2);
    EXPECT_NEAR(TestApp::ScreenPoint(layer.Child(1)).y, 200, 0.1);
}

TEST_F(CommonWidgets, AtlasesAreAnErrorUntilLoadedAndMayBeLoadedTwice) {
    auto& atlases = Object::Create("Atlases").Add<AtlasManager>();
    EXPECT_THAT(
        [&] { atlases.GetSprite("Runtime_dressing_Model", "hat"); },
        ThrowsMessage<std::runtime_error>(StrEq("sprite not found, atlas: Runtime_dressing_Model, sprite: hat")));
    atlases.StartRoutine(atlases.Init());
    atlases.StartRoutine(atlases.Init());
    app.RunFrames(2);
    const auto first = atlases.GetAllSprites("Runtime_dressing_Model").at(0);
    EXPECT_EQ(atlases.GetSprite("Runtime_dressing_Model", first->Name()), first);
    // Once the atlas is loaded, an unknown sprite gives null, whereas before loading the same
    // request throws.
    EXPECT_EQ(atlases.GetSprite("Runtime_dressing_Model", "hat"), nullptr);
}

} // namespace

} // namespace Tests
