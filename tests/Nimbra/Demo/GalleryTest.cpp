/*
 * Plays through the demo scene as a user would, page by page, with clicks, drags and typing.
 * `Open` chooses a page and sets the folder that shorter paths start from, so it comes before any
 * of them. The checks then read labels, visibility and positions from the scene, or look at the
 * test device and speaker. Waits are part of the tests: a short one catches a movement under way,
 * a longer one lets it finish.
 */
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Nimbra/Localization/Manager/LocalizationManager.h"
#include "Nimbra/Tools/Common/Profiler/MemoryUsageDisplay.h"
#include "Nimbra/UI/UIManager/UIManager.h"
#include "Services/Local/LocalServices.h"
#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using namespace Nimbra;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

/// Operates the demo scene with the mouse. Paths start at the cards of the open page, unless they start with a slash.
struct Gallery : testing::Test {
    // Gives the scene time to start. A test that restarts the application has to wait again
    // itself.
    Gallery() { app.Wait(1.5); }

    void Open(const std::string& page) {
        app.Click("Hud/Gallery/Tabs/" + page);
        cards = "Hud/Gallery/Pages/" + page + "/Cards/";
        // The dot stands for the Cards object itself. A failed assertion leaves only this method,
        // and the test goes on.
        ASSERT_TRUE(app.Find(cards + ".").IsActiveInHierarchy());
    }

    // On the Basics page "List/View" becomes "Hud/Gallery/Pages/Basics/Cards/List/View", while
    // "/MainCamera" only loses its slash.
    std::string PathOf(const std::string& path) const { return path.starts_with('/') ? path.substr(1) : cards + path; }
    Object& At(const std::string& path) const { return app.Find(PathOf(path)); }
    std::string Reads(const std::string& path) const { return app.Reads(PathOf(path)); }
    bool Shows(const std::string& path) const { return At(path).IsActiveInHierarchy(); }

    // The default wait lets most reactions finish; tests that want to see a movement pass a
    // shorter one.
    void Click(const std::string& path, double secondsAfter = 0.4) {
        app.Click(PathOf(path));
        app.Wait(secondsAfter);
    }

    // A toast may come late, so this keeps looking for up to 4 seconds. Inactive toasts do not
    // count, whatever they still say.
    bool Toasts(const std::string& message) {
        return app.WaitUntil(
            [&] {
                return std::ranges::any_of(At("/Notifications/Toasts").Children(), [&](Object* toast) {
                    return toast->IsActive() && toast->GetInChildren<Text>()->GetText() == message;
                });
            },
            4);
    }

    // Declared before `app`, which asks for the path while it is being made and is destroyed
    // first.
    TemporaryFolder pictures;
    TestApp app{{.scene = "demo", .wire = [this] { Services::ProvideLocalServices(pictures.Path()); }}};
    std::string cards;
};

TEST_F(Gallery, Basics) {
    Open("Basics");
    Click("Text/Buttons/Sound");
    EXPECT_THAT(app.speaker->played, Contains("Reward"));

    const Vec3 rest = At("/MainCamera").Position();
    // After 0.05 seconds the camera is still shaking; later it might be back at rest.
    Click("Text/Buttons/Shake", 0.05);
    EXPECT_NE(At("/MainCamera").Position(), rest);

    // The list reaches entry 10000 with fewer than 12 labels, so cells exist only for about what
    // is in view.
    Click("List/Buttons/Last", 1);
    std::vector<std::string> numbers;
    for (const Text* label : At("List/View/Cells").GetAllInChildren<Text>())
        numbers.push_back(label->GetText());
    EXPECT_THAT(numbers, Contains("10000"));
    EXPECT_LT(numbers.size(), 12);
}

TEST_F(Gallery, Feedback) {
    Open("Feedback");
    EXPECT_FALSE(Shows("/Meadow/Clearing"));
    for (const std::string tile : {"Punch", "Shake", "Wobble", "Jiggle"}) {
        const std::string path = "Motion/Tiles/" + tile + "/Button";
        // Follows a point away from the object's origin, so that turning or scaling the button
        // moves it as well as shifting does.
        const auto pose = [&] { return At(path).LocalToWorld({50, 50, 0}); };
        const Vec3 rest = pose();
        Click(path, 0.05);
        EXPECT_NE(pose(), rest) << tile;
    }

    Click("Timed/Stage/Peek");
    EXPECT_TRUE(Shows("Timed/Stage/Hole/Owl"));
    // The wait covers two things: the hop runs to its end, and the owl shown by the previous click
    // hides again.
    Click("Events/Hop", 2.4);
    EXPECT_FALSE(Shows("Timed/Stage/Hole/Owl"));
    EXPECT_EQ(Reads("Events/Track/Word"), "Hop!");
    EXPECT_TRUE(Shows("Events/Track/Carrot") && Shows("Events/Track/Tulip"));
    EXPECT_FALSE(Shows("Events/Track/Rabbit"));
}

TEST_F(Gallery, Controls) {
    Open("Controls");
    // One step up from 40.
    Click("Progress/Spinner/Plus");
    EXPECT_EQ(Reads("Progress/Bars/Percent"), "41%");
    Click("Progress/Spinner/Field");
    // The caret goes behind "41", so typing 0 makes 410. That is held at the maximum of 100, shown
    // as "MAX", and one step down reads 99.
    app.Press(Key::End);
    app.Type("0");
    EXPECT_EQ(Reads("Progress/Bars/Range"), "MAX");
    Click("Progress/Spinner/Minus");
    EXPECT_EQ(Reads("Progress/Bars/Range"), "99 / 100");

    Click("Buttons/Row/Advanced");
    EXPECT_EQ(Reads("Buttons/Row/Readout"), "Up");
    Click("Buttons/Row/Cooldown");
    // The button refuses clicks until its cooldown is over, which takes longer than the wait after
    // the click.
    EXPECT_FALSE(At("Buttons/Row/Cooldown").Require<Selectable>().IsInteractable());

    Click("Toggles/Row/Left/Switch");
    EXPECT_TRUE(Shows("Toggles/Row/Left/Switch/On"));
    Click("Toggles/Row/NextTab");
    EXPECT_TRUE(Shows("/Hud/Gallery/Pages/Touch"));
    EXPECT_FALSE(Shows("/Hud/Gallery/Pages/Controls"));
}

TEST_F(Gallery, Touch) {
    Open("Touch");
    Click("Wheel/Stage/Spin", 0.25); // A quarter turn, with the frames of the two clicks.
    Click("Wheel/Stage/Stop");
    EXPECT_EQ(Reads("Wheel/Stage/Result"), Reads("Wheel/Stage/Wheel/Disc/Slot6"));

    // The marker has to follow the pointer to within a pixel. The drag leaves one sparkle, which
    // removes itself within 0.6 seconds.
    const Vec2 middle = TestApp::ScreenPoint(At("Pointer/Pad"));
    app.Drag(middle, middle + Vec2{80, 30});
    EXPECT_NEAR(TestApp::ScreenPoint(At("Pointer/Pad/Marker")).x, middle.x + 80, 1);
    EXPECT_THAT(Reads("Pointer/Pad/Readout"), StartsWith("End drag"));
    EXPECT_EQ(At("Pointer/Pad/Sparkles").ChildCount(), 1);
    app.Wait(0.6);
    EXPECT_EQ(At("Pointer/Pad/Sparkles").ChildCount(), 0);
}

TEST_F(Gallery, Energy) {
    Open("Rewards");
    // Spending 3 of 5 leaves 2. The second try costs more than that, so it takes nothing and opens
    // the popup, which shows the same 2.
    Click("Energy/Spend/Three");
    EXPECT_EQ(Reads("Energy/Slot/Amount"), "2");
    Click("Energy/Spend/Three");
    EXPECT_EQ(Reads("/Windows/OutOfEnergyPopup/Panel/Energy"), "2");
    Click("/Windows/OutOfEnergyPopup/Panel/OK");
    Click("Energy/Gain/Infinite");
    EXPECT_EQ(Reads("Energy/Slot/Amount"), "∞");
}

TEST_F(Gallery, LoginBonus) {
    const std::string panel = "/Windows/LoginBonusPopup/Panel/";
    Open("Rewards");
    Click("Login/Buttons/Open");
    Click(panel + "Buttons/Claim");
    EXPECT_TRUE(Toasts("Day 1 claimed: x50"));

    // The claim of day 1 has to survive the restart, or the popup would not show it as claimed.
    app.Restart();
    app.Wait(1.5);
    Open("Rewards");
    Click("Login/Buttons/Skip");
    EXPECT_TRUE(Shows(panel + "Early/Day1/Claimed"));
    // The long wait lets the ad run until its reward can be collected.
    Click(panel + "Buttons/WatchAd", 5.5);
    Click("/Rewarded/Collect");
    EXPECT_TRUE(Toasts("Day 2 claimed: x4"));
    EXPECT_TRUE(app.WaitUntil([] { return !UIManager::IsWindowOpen(WindowType::LoginBonusPopup); }));
}

TEST_F(Gallery, Transitions) {
    Open("Windows");
    for (const std::string tile : {"Animator", "Scale", "Slide", "Fade"}) {
        const Object& actor = At("Transitions/Tiles/" + tile + "/Stage/Actor");
        // Position, scale and opacity are compared together, since the tiles animate different
        // ones. An actor without a group counts as fully opaque.
        const auto look = [&] {
            const auto* group = actor.Get<CanvasGroup>();
            return std::tuple{actor.LocalPosition(), actor.LocalScale(), group ? group->Alpha() : 1.0F};
        };
        const auto rest = look();
        // The path of the actor starts at the root, so the slash keeps the page's folder from
        // being put before it.
        Click("/" + actor.Path(), 0.25);
        EXPECT_NE(look(), rest) << tile;
        app.Wait(1);
        // The comparison is exact: an animation has to end on its resting values, not merely close
        // to them.
        EXPECT_EQ(look(), rest) << tile;
    }
}

TEST_F(Gallery, Windows) {
    Open("Windows");
    // What opens each window, its type, and the button that closes it.
    const std::vector<std::tuple<std::string, WindowType, std::string>> windows{
        {"Samples/Window", WindowType::DemoWindow, "SampleWindow/Card/Back"},
        {"Samples/Popup", WindowType::DemoPopup, "SamplePopup/Panel/Close"},
        {"Common/Question", WindowType::GeneralPopup, "GeneralPopup/Panel/Buttons/Yes"},
        {"Common/Settings", WindowType::SettingPopup, "SettingPopup/Panel/Close"},
        {"Common/Rating", WindowType::RatingPopup, "RatingPopup/Panel/Buttons/Cancel"},
    };
    for (const auto& [opener, type, closer] : windows) {
        Click("Windows/" + opener);
        EXPECT_TRUE(UIManager::IsWindowOpen(type)) << opener;
        Click("/Windows/" + closer);
        EXPECT_FALSE(UIManager::IsWindowOpen(type)) << opener;
    }
    // A closed window stays in the scene, switched off, so its title can still be read.
    EXPECT_EQ(Reads("/Windows/SampleWindow/Card/Title"), "Demo Window Title");

    Click("Windows/Samples/Window");
    const float rest = TestApp::ScreenPoint(At("/Windows/SampleWindow/Card")).x;
    // A tenth of a second into closing, the card is on its way to the right; 0.2 seconds later the
    // window is hidden.
    Click("/Windows/SampleWindow/Card/Back", 0.1);
    EXPECT_GT(TestApp::ScreenPoint(At("/Windows/SampleWindow/Card")).x, rest) << "it slides out as it slid in";
    app.Wait(0.2);
    EXPECT_FALSE(Shows("/Windows/SampleWindow"));

    Click("Notices/Buttons/Hourglass");
    EXPECT_TRUE(Shows("/Notifications/Hourglass"));
    EXPECT_TRUE(Toasts("The hourglass has run out."));
}

// The switch starts on. Turned off and looked at after a restart, it can only be right if the
// setting was stored.
TEST_F(Gallery, TheSettingsShowTheStoredVibrationSwitch) {
    const std::string vibration = "/Windows/SettingPopup/Panel/Vibration/Switch";
    const auto openSettings = [&] {
        Open("Windows");
        Click("Windows/Common/Settings");
    };
    openSettings();
    EXPECT_TRUE(Shows(vibration + "/On"));
    Click(vibration);

    app.Restart();
    app.Wait(1.5);
    openSettings();
    EXPECT_TRUE(Shows(vibration + "/Off"));
}

TEST_F(Gallery, Online) {
    Open("Online");
    Click("Player/Copyable/Copy");
    // Checked first, because an empty clipboard could also match a label that shows no id.
    EXPECT_NE(app.device->clipboard, "");
    EXPECT_EQ(Reads("Player/Plain"), "PlayerID: " + app.device->clipboard);
    Click("Ads/Buttons/Consent");
    Click("/ConsentForm/Panel/Buttons/Yes");
    Click("Ads/Buttons/Inspector");
    Click("/Inspector/Panel/Close");
    Click("Connection/Buttons/OnlineOnly");
    EXPECT_TRUE(Toasts("This one works only online."));

    app.device->online = false;
    // The loss of connection is not noticed at once, so the wait gives the status time to change.
    app.Wait(4);
    EXPECT_EQ(Reads("Connection/Status"), "Offline");
    EXPECT_TRUE(Shows("Connection/Status/Offline") && Shows("Connection/Buttons/OnlineOnly/Offline"));
    Click("Connection/Buttons/Check");
    EXPECT_TRUE(Shows("/Notifications/Networking/Card"));
    Click("Connection/Buttons/Gate");
    EXPECT_TRUE(UIManager::IsWindowOpen(WindowType::GeneralPopup));
}

TEST_F(Gallery, Media) {
    Open("Media");
    Click("Audio/Effects/Magnet");
    Click("Audio/Music/Lobby", 2);
    EXPECT_THAT(app.speaker->played, testing::IsSupersetOf({"Magnet", "Lobby"}));
    EXPECT_GT(At("Lists/Across/Cells").ChildCount(), 3);

    const Object& list = At("Lists/Down/Cells");
    // A copy taken before the drag, as the cell itself moves with the list.
    const Vec3 firstCell = list.Child(0).Position();
    app.Drag(TestApp::ScreenPoint(list), TestApp::ScreenPoint(list) + Vec2{0, 30});
    EXPECT_NE(list.Child(0).Position(), firstCell);
}

// Choosing Spanish changes the sample on this page only: no language is stored, and the console
// opened afterwards keeps its English title. The two sentences name 12 and 45 in opposite order,
// so the numbers cannot be filled in by position alone.
TEST_F(Gallery, TheSecondLanguageStaysOnItsPage) {
    Open("Language");
    EXPECT_EQ(Reads("Table/Sample/Count"), "You have found 12 of 45.");
    Click("Style/Buttons/Gold");
    // The label gives back its text with the tags still in it.
    EXPECT_THAT(Reads("Style/Sample"), HasSubstr("<gradient=Gold>Treasure"));
    Click("Table/Buttons/Spanish");
    EXPECT_EQ(Reads("Table/Sample/Count"), "De 45 objetos, has encontrado 12.");
    EXPECT_FALSE(Preferences::Current().HasKey(LocalizationManager::LanguageKey));

    Open("Tools");
    Click("Console/Open");
    EXPECT_EQ(Reads("/Windows/Console/Panel/Ribbon"), "Console");
}

TEST_F(Gallery, MemoryOverlay) {
    Open("Tools");
    Click("Memory/Row/Switch");
    // The overlay lies beside the Cards folder, hence the step up. The pattern wants a first digit
    // from 1 to 9, so a total of 0 MB fails.
    EXPECT_THAT(At("../Overlay").Require<MemoryUsageDisplay>().StatsText(),
                testing::ContainsRegex("^Total Reserved Memory: [1-9][0-9]* MB\n"));
}

} // namespace
} // namespace Tests
