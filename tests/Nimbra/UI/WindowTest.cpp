/*
 * Checks how windows, popups and the HUD affect one another as they open and close, and how a
 * closing motion delays the end. Build spawns the HUD and a root with window A, popup P and window
 * B; the recorded hooks and the manager's two events then land in one list of notes, so a test can
 * compare their order across both. Transitions repeats the scene with a different pair of motions
 * on B. A window with a closing motion counts as open until the motion is over, which is why the
 * tests wait between their checks.
 */
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Nimbra/UI/UIManager/UIHud.h"
#include "Nimbra/UI/UIManager/UIManager.h"
#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {

namespace {

using namespace Engine;
using namespace Nimbra;
using namespace testing;

struct HookNotes {
    std::vector<std::string> notes;
};

/// Notes each hook, with a star when its window is already inactive.
struct HookRecorder : BaseWindowBehaviour {
    void OnOpenWindow(const IWindowParams* /*windowParams*/) override { Note("open"); }
    void OnCloseWindow() override { Note("close"); }
    void OnShowWindow() override { Note("show"); }
    void OnHideWindow() override { Note("hide"); }

    void Note(const std::string& hook) {
        // The star separates a hook that runs after the window is switched off, as in a close
        // without motion, from one that runs before.
        RunState<HookNotes>().notes.push_back(Owner().Name() + " " + hook + (Owner().IsActive() ? "" : "*"));
    }
};
const ComponentType<HookRecorder> HookRecorderType;

constexpr WindowType A = WindowType::HomeWindow;
constexpr WindowType B = WindowType::DemoWindow;
constexpr WindowType Popup = WindowType::DemoPopup;

/// Two windows, of which only B has a closing motion, a popup and a HUD.
struct Windows : Test {
    // The motions are part of the scene's text and must be known before it is spawned, so each
    // test calls this itself, ahead of anything else.
    void Build(const std::string& motionOfB = R"("SimpleFadeTransition#open": {"fadeDuration": 0.1},
                                                 "SimpleFadeTransition#close": {"fadeOut": true})") {
        app.Spawn(R"({"template": "Common/Hud", "name": "Hud", "children": [{"name": "Widget", "components": {
            "HUDWidget": {"widgetType": "DemoMenu", "ActiveOnStartup": false}}}]})");
        app.Spawn(
            R"({"name": "W", "components": {"Canvas": {}, "UIHierarchy": {"windowBlocker": "Blocker"}}, "children": [
            {"name": "A", "active": false, "children": [{"name": "Extra"}], "components": {"Canvas": {}, "HookRecorder": {},
                "UIWindow": {"windowType": "HomeWindow", "windowCanvas": [null, "."], "objectsToHide": ["Extra"]}}},
            {"name": "P", "active": false, "components": {"HookRecorder": {},
                "UIPopup": {"windowType": "DemoPopup", "hasCloseAnimation": true}}},
            {"name": "Blocker", "active": false},
            {"name": "B", "active": false, "components": {"HookRecorder": {}, "CanvasGroup": {},
                "RectTransform": {"size": 400},
                "UIWindow": {"windowType": "DemoWindow", "hasCloseAnimation": true,
                             "windowOpenAnim": ".#open", "windowCloseAnim": ".#close"}, )" +
            motionOfB + "}}]}");
        UIManager::WindowOpenedEvent().ConnectForGood([](WindowType) { Notes().emplace_back("opened"); });
        UIManager::WindowClosedEvent().ConnectForGood([](WindowType) { Notes().emplace_back("closed"); });
    }

    static std::vector<std::string>& Notes() { return RunState<HookNotes>().notes; }
    static std::vector<std::string> TakeNotes() { return std::exchange(Notes(), {}); }
    static bool HudShows() { return UIManager::UIHud()->IsVisible(); }
    static bool Blocked() { return UIManager::WindowBlocker()->IsActive(); }
    // Looks at the canvas and the extra object, not at whether A itself is active, so it also
    // holds for a closed A that is ready to show again.
    bool AShows() const { return app.Get<Canvas>("W/A").IsEnabled() && app.Find("W/A/Extra").IsActive(); }

    // The clip Out lasts the 0.5 seconds that the closing test counts on; the animator's case
    // takes its duration from it.
    TestApp app{{.files = {{"animations/Shutter.json",
                            R"({"triggers": ["open", "close"], "states": {"Out": {"length": 0.5}}})"}}}};
};

TEST_F(Windows, HooksRunInOrderAsOneWindowCoversAnother) {
    Build();
    UIManager::OpenWindow(A);
    UIManager::OpenWindow(A);
    UIManager::OpenWindow(B);
    EXPECT_THAT(TakeNotes(), ElementsAre("A open", "opened", "A hide", "B open", "opened"));
    EXPECT_FALSE(AShows() || HudShows());

    UIManager::CloseTopWindow();
    // B is still closing here, so this call changes nothing: no second opening is noted and B ends
    // on time.
    UIManager::OpenWindow(B);
    EXPECT_THAT(TakeNotes(), ElementsAre("B close", "A show"));
    EXPECT_TRUE(AShows() && Blocked() && UIManager::IsWindowOpen(B));
    app.Wait(0.6);
    EXPECT_THAT(TakeNotes(), ElementsAre("closed"));
    EXPECT_FALSE(Blocked() || HudShows() || UIManager::IsWindowOpen(B));

    // With no closing motion A ends within the call, and the event comes ahead of the hook.
    UIManager::CloseWindow(A);
    EXPECT_THAT(TakeNotes(), ElementsAre("closed", "A close*"));
    EXPECT_TRUE(HudShows());
}

TEST_F(Windows, APopupLeavesOthersAloneAndClosesAtOnceWithNoMotionToWaitFor) {
    Build();
    UIManager::OpenWindow(Popup);
    EXPECT_TRUE(HudShows());
    UIManager::CloseTopPopup();
    UIManager::OpenWindow(A);
    TakeNotes();

    UIManager::OpenWindow(Popup);
    EXPECT_TRUE(AShows());
    EXPECT_EQ(UIManager::GetTopWindowBehaviour(), UIManager::GetWindowBehaviour(A));
    // P is declared to have a closing animation but has none to play. It must end within the call,
    // or the blocker would stay up.
    UIManager::CloseWindow(Popup);
    EXPECT_THAT(TakeNotes(), ElementsAre("P open", "opened", "closed", "P close*"));
    EXPECT_FALSE(Blocked() || HudShows());
}

TEST_F(Windows, ACoveredWindowThatClosesIsReadyToShowAgain) {
    Build();
    UIManager::OpenWindow(A);
    UIManager::OpenWindow(B);
    TakeNotes();
    // A is covered by B and its parts are hidden, so closing it has to put them back for the next
    // opening. B gets its show hook although it was on top already.
    UIManager::CloseWindow(A);
    EXPECT_THAT(TakeNotes(), ElementsAre("closed", "A close*", "B show"));
    EXPECT_TRUE(AShows());
    EXPECT_FALSE(HudShows());
}

TEST_F(Windows, ClosingAllEndsDespiteStaleAndStubbornWindows) {
    Build();
    UIManager::OpenWindow(A);
    UIManager::OpenWindow(B);
    // B is switched off directly, not through the manager that opened it, and closing all must
    // still come to an end.
    app.Find("W/B").SetActive(false);
    UIManager::CloseAllWindows();
    EXPECT_FALSE(UIManager::IsWindowOpen(A) || Blocked());
    EXPECT_TRUE(HudShows());

    UIManager::OpenWindow(Popup);
    // The handler reopens whatever closes, so a loop that ran until no popup was open would never
    // finish.
    UIManager::WindowClosedEvent().ConnectForGood([](WindowType type) { UIManager::OpenWindow(type); });
    UIManager::CloseAllPopups();
    EXPECT_TRUE(UIManager::IsWindowOpen(Popup));
}

TEST_F(Windows, TheFirstRegistrationStaysUntilTheRootIsDestroyed) {
    Build();
    EXPECT_FALSE(UIManager::IsHUDWidgetActive(HUDWidgetType::DemoMenu));
    UIManager::SetHUDWidgetActive(HUDWidgetType::DemoMenu, true);
    EXPECT_TRUE(app.Find("Hud/Widget").IsActive());

    app.Spawn(R"({"name": "Twin", "components": {"UIWindow": {"windowType": "HomeWindow"}}})")
        .Require<UIWindow>()
        .RegisterWindow();
    EXPECT_THAT(
        app.TakeProblems(),
        ElementsAre(EndsWith("Duplicate windowType [HomeWindow] registered with UI Manager. Check [A] and [Twin]")));
    EXPECT_EQ(UIManager::GetWindow(A)->Owner().Name(), "A");

    // The HUD is spawned outside W, yet its widgets are forgotten together with the windows when
    // the root goes. Opening A afterwards has no effect.
    app.Find("W").DestroyImmediately();
    UIManager::OpenWindow(A);
    EXPECT_FALSE(UIManager::GetWindow(A) || UIManager::GetHUDWidget(HUDWidgetType::DemoMenu));
}

// The name becomes part of a test's name, so it must be unique and made of letters and digits. The
// components are pasted into those of B.
struct Motion {
    const char* name;
    const char* components;
    bool runsWhilePaused;
};

struct Transitions : Windows, WithParamInterface<Motion> {};

TEST_P(Transitions, AWindowClosedTwiceWhileOpeningClosesOnceAndOpensWholeAgain) {
    Build(GetParam().components);
    UIManager::OpenWindow(B);
    // The close starts at 0.1 seconds and takes about 0.5. The second call, at 0.3, must neither
    // cut it short nor start it over: B is still open at 0.55 and gone by 0.65, where a fresh
    // start would have lasted until about 0.8.
    app.Wait(0.1);
    UIManager::CloseWindow(B);
    app.Wait(0.2);
    UIManager::CloseWindow(B);
    app.Wait(0.25);
    EXPECT_TRUE(UIManager::IsWindowOpen(B));
    app.Wait(0.1);
    EXPECT_FALSE(UIManager::IsWindowOpen(B) || Blocked());

    UIManager::OpenWindow(B);
    app.Wait(1);
    // The earlier close must leave nothing of its scaling, shift or fade on the window once it is
    // open again.
    EXPECT_THAT(Notes(), Contains("closed").Times(1));
    EXPECT_EQ(app.Find("W/B").LocalScale(), Vec3{1});
    EXPECT_EQ(app.Get<RectTransform>("W/B").AnchoredPosition(), Vec2{0});
    EXPECT_EQ(app.Get<CanvasGroup>("W/B").Alpha(), 1);
}

TEST_P(Transitions, KeepTheirClock) {
    Build(GetParam().components);
    UIManager::OpenWindow(B);
    app.Wait(1);
    // The wait below goes on while the game's time stands still, so only motions that ignore the
    // time scale finish in it. The others resume when the scale is back at 1.
    Time::SetScale(0);
    UIManager::CloseWindow(B);
    app.Wait(1);
    EXPECT_EQ(UIManager::IsWindowOpen(B), !GetParam().runsWhilePaused);
    Time::SetScale(1);
    app.Wait(1);
    EXPECT_FALSE(UIManager::IsWindowOpen(B));
    EXPECT_EQ(app.Get<CanvasGroup>("W/B").Alpha(), 1);
}

constexpr Motion Motions[]{
    {"Scale", R"("ScaleScreenTransition#open": {"doFade": true},
                 "ScaleScreenTransition#close": {"doFade": true, "isOutAnimation": true})",
     true},
    {"Slide", R"("SlideScreenTransition#open": {},
                 "SlideScreenTransition#close": {"origin": "Right", "isOutAnimation": true})",
     true},
    {"Fade", R"("SimpleFadeTransition#open": {}, "SimpleFadeTransition#close": {"fadeOut": true})", false},
    {"Animator", R"("Animator": {"animation": "Shutter"}, "AnimationScreenTransition#open": {},
                    "AnimationScreenTransition#close": {"trigger": "close", "useClipForDuration": true, "clip": "Out"})",
     false},
};

INSTANTIATE_TEST_SUITE_P(All, Transitions, ValuesIn(Motions), [](const auto& info) { return info.param.name; });

} // namespace

} // namespace Tests
