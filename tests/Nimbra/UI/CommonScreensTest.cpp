/*
 * Runs the common popups, notifications and connection checks in one scene, with a simulated
 * device, speaker and sign-in. Tests open windows through UIManager or by clicking, let time pass,
 * and then read what is shown and what the device noted. Most waits are chosen to fall just before
 * or just after a moment at which something changes, so changing a duration in a template or
 * component can upset them.
 */
#include "Engine/Core/Broadcast.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Toggle.h"
#include "Nimbra/Audio/SoundManager.h"
#include "Nimbra/Tools/Common/Miscellaneous/VibrationHelper.h"
#include "Nimbra/Tools/Network/ConnectionManager.h"
#include "Nimbra/UI/Common/Popup/GeneralPopupParam.h"
#include "Nimbra/UI/Common/Popup/RatingPopup.h"
#include "Nimbra/UI/UIManager/UIManager.h"
#include "Services/Authentication.h"
#include "Services/Local/LocalInAppReview.h"
#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {

namespace {

using namespace Engine;
using namespace Nimbra;
using namespace testing;

// The names form the paths that the tests click and look up, such as Hud/Gear, so renaming an
// object here means changing those paths too.
constexpr auto SceneData = R"({"children": [
    {"name": "Managers", "template": "Common/Managers"},
    {"name": "Camera", "template": "Common/HudCamera"},
    {"name": "Hud", "template": "Common/Hud", "children": [{"name": "Gear", "template": "UI/IconButton", "components": {
        "RectTransform": {"anchor": "TopRight"}, "OpenWindowButton": {"windowType": "SettingPopup"}}}]},
    {"name": "Windows", "layer": "UI",
     "components": {"Canvas": {"sortingOrder": 30}, "UIHierarchy": {"windowBlocker": "Blocker"}}, "children": [
        {"name": "Setting", "template": "Common/SettingPopup"},
        {"name": "Rating", "template": "Common/RatingPopup"},
        {"name": "General", "template": "Common/GeneralPopup"},
        {"name": "Blocker", "template": "Common/WindowBlocker"}]},
    {"name": "Notifications", "template": "Common/Notifications"}]})";

struct SignIn : Services::Authentication {
    bool IsSignedIn() const override { return signedIn; }
    Task<> SignInAnonymously() override { co_return; }
    std::string PlayerId() const override { return "player-7"; }

    bool signedIn = false;
};

/// The real templates of the common popups and notifications, operated with the mouse.
struct CommonScreens : Test {
    void Wire() const { Provide<Services::Authentication>(signIn); }

    void Open(WindowType type, const IWindowParams* params = nullptr) {
        UIManager::OpenWindow(type, params);
        app.Wait(0.4);
    }
    void Click(const std::string& path) {
        app.Click(path);
        app.Wait(0.4);
    }
    bool Shows(const std::string& path) const { return app.Find(path).IsActiveInHierarchy(); }

    // Resting copies of the toast are inactive and not counted, so an empty result means that no
    // toast is showing.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (const Text* label : app.Find("Notifications/Toasts").GetAllInChildren<Text>())
            texts.push_back(label->GetText());
        return texts;
    }

    // Declared before app because app is given Wire, which hands out signIn.
    const std::shared_ptr<SignIn> signIn = std::make_shared<SignIn>();
    TestApp app{{.scene = "screens", .files = {{"scenes/screens.json", SceneData}}, .wire = [this] { Wire(); }}};
};

TEST_F(CommonScreens, EachSettingTakesEffectAndSurvivesARestart) {
    const auto startAndOpen = [this] {
        app.Restart();
        SoundManager::Instance()->Init();
        VibrationHelper::Instance().Init();
        app.Step();
        Click("Hud/Gear");
    };
    // Each round finds a switch on, turns it off and restarts, so the Off seen afterwards can only
    // come from stored settings. After the loop all three are off.
    startAndOpen();
    for (const std::string row : {"Sound", "Music", "Vibration"}) {
        const std::string path = "Windows/Setting/Panel/" + row + "/Switch";
        EXPECT_TRUE(Shows(path + "/On")) << row;
        Click(path);
        startAndOpen();
        EXPECT_TRUE(Shows(path + "/Off")) << row;
    }
    // This call must leave no trace: the single vibration of 40 found at the end belongs to the
    // call made after the switch is on again.
    VibrationHelper::Instance().Vibrate();
    EXPECT_EQ(SoundManager::EffectsVolume() + SoundManager::MusicVolume(), 0);

    Click("Windows/Setting/Panel/Music/Switch");
    Click("Windows/Setting/Panel/Vibration/Switch");
    VibrationHelper::Instance().Vibrate();
    EXPECT_EQ(SoundManager::MusicVolume(), 0.3F);
    EXPECT_THAT(app.device->vibrations, ElementsAre(40));
}

TEST_F(CommonScreens, OpeningTheSettingsChangesNoVolumeAndMakesOnlyItsOwnSounds) {
    // With the music at 0 its switch has to be set to off while the popup opens. That must not
    // sound like a click, so only the opening, the Close button and the closing are heard.
    SoundManager::SetMusicVolume(0);
    Open(WindowType::SettingPopup);
    Click("Windows/Setting/Panel/Close");
    EXPECT_THAT(app.speaker->played, ElementsAre("Popup_Open", "Button", "Popup_Close"));

    // A volume of 0.8 shows as off, and showing it so must not write 0 back.
    SoundManager::SetEffectsVolume(0.8F);
    Open(WindowType::SettingPopup);
    EXPECT_FALSE(app.Get<Toggle>("Windows/Setting/Panel/Sound/Switch").IsOn());
    EXPECT_EQ(SoundManager::EffectsVolume(), 0.8F);
}

TEST_F(CommonScreens, ThePlayerIdIsCopiedOnlyWhenSignedIn) {
    Open(WindowType::SettingPopup);
    Click("Windows/Setting/Panel/PlayerId/Copy");
    EXPECT_EQ(app.device->clipboard, "");
    // The popup stays open, so the sign-in state has to be read at the click and not when the
    // window opens.
    signIn->signedIn = true;
    Click("Windows/Setting/Panel/PlayerId/Copy");
    EXPECT_EQ(app.device->clipboard, "player-7");
    EXPECT_THAT(Toasts(), ElementsAre("Copied to clipboard."));
}

TEST_F(CommonScreens, TheGeneralPopupTakesAllInputAndAnswersOnce) {
    int answers = 0;
    GeneralPopupParam question;
    // Only onNo is set, so the popup offers neither Yes nor Close.
    question.onNo = [&] { ++answers; };
    Open(WindowType::GeneralPopup, &question);
    EXPECT_FALSE(Shows("Windows/General/Panel/Buttons/Yes") || Shows("Windows/General/Panel/Close"));
    Click("Hud/Gear");
    EXPECT_FALSE(Shows("Windows/Setting"));

    // app.Click does not wait as Click does, so the second click follows before the popup has had
    // time to go. It must not count as another answer.
    app.Click("Windows/General/Panel/Buttons/No");
    Click("Windows/General/Panel/Buttons/No");
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(Shows("Windows/General") || Shows("Windows/Blocker"));

    question.allowClickToClose = true;
    Open(WindowType::GeneralPopup, &question);
    Click("Windows/General/Panel/Close");
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(Shows("Windows/General"));
}

TEST_F(CommonScreens, OnlyFiveStarsLeadToTheReview) {
    Provide<Services::InAppReview>(std::make_shared<Services::LocalInAppReview>());
    app.Spawn(R"({"components": {"AppRatingManager": {}}})");
    app.device->online = false; // A review then falls back on the store's page, which the device notes.
    int submissions = 0;
    const RatingPopupParams params{[&] { ++submissions; }};
    Open(WindowType::RatingPopup, &params);
    Click("Windows/Rating/Panel/Rating/Stars/Star3");
    EXPECT_EQ(app.Get<Image>("Windows/Rating/Panel/Rating/Stars/Star3").GetSprite()->Name(), "star");
    EXPECT_EQ(app.Get<Image>("Windows/Rating/Panel/Rating/Stars/Star4").GetSprite()->Name(), "star_empty");
    // Three stars need two clicks on Submit: the first turns the popup into its thanks, the second
    // closes it. No store page is opened.
    Click("Windows/Rating/Panel/Buttons/Submit");
    EXPECT_EQ(app.Reads("Windows/Rating/Panel/Ribbon/Title"), "Thank You");
    Click("Windows/Rating/Panel/Buttons/Submit");
    EXPECT_FALSE(Shows("Windows/Rating"));
    EXPECT_THAT(app.device->openedAddresses, IsEmpty());

    // Five stars lead to the thanks and the review without Submit. No parameters are given this
    // time, so submissions keeps the 1 from the first round.
    Open(WindowType::RatingPopup);
    Click("Windows/Rating/Panel/Rating/Stars/Star5");
    EXPECT_TRUE(Shows("Windows/Rating/Panel/Thanks"));
    EXPECT_THAT(app.device->openedAddresses, SizeIs(1));
    EXPECT_EQ(submissions, 1);
}

TEST_F(CommonScreens, ToastsTakeTurnsAndWaitForAFreeCopy) {
    UIManager::ShowSystemMessage("one");
    UIManager::ShowSystemMessage("two");
    // The second toast comes about a second after the first: absent at 0.9, there at 0.9 + 0.2 =
    // 1.1.
    app.Wait(0.9);
    EXPECT_THAT(Toasts(), ElementsAre("one"));
    app.Wait(0.2);
    EXPECT_THAT(Toasts(), ElementsAre("one", "two"));
    app.Wait(3);
    EXPECT_THAT(Toasts(), IsEmpty());

    // Activating all ten copies leaves none free, so the new message has to wait until they have
    // gone.
    for (Object* toast : app.Find("Notifications/Toasts").Children())
        toast->SetActive(true);
    UIManager::ShowSystemMessage("late");
    EXPECT_THAT(Toasts(), AllOf(SizeIs(10), Not(Contains("late"))));
    app.Wait(3.1);
    EXPECT_THAT(Toasts(), ElementsAre("late"));
}

TEST_F(CommonScreens, AFailureToStoreIsToldOnceUntilStoringHasWorkedAgain) {
    Database outside{app.data.Path() / "preferences.db"};
    const auto fill = [&] {
        // The trigger makes every insert into the table fail, through a second connection to the
        // same database file.
        outside.Run("CREATE TRIGGER full BEFORE INSERT ON preferences BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    };
    const std::string told = "Progress can't be saved right now.\nIt is saved as soon as it can be.";
    fill();
    Preferences::Current().SetInt("count", 1);
    app.Wait(0.5);
    EXPECT_THAT(Toasts(), ElementsAre(told));
    // Four more values fail to be stored, yet the player must not be told again.
    for (int count = 2; count <= 5; ++count) {
        Preferences::Current().SetInt("count", count);
        app.Wait(0.5);
    }
    app.Wait(1); // The toast has gone, and no other has come while storing failed.
    EXPECT_THAT(Toasts(), IsEmpty());

    outside.Run("DROP TRIGGER full");
    // No value is set here: the last one, 5, has to be kept from the failed attempts and stored by
    // itself.
    app.Step();
    EXPECT_THAT(outside.Run("SELECT value FROM preferences WHERE key = 'count'"), ElementsAre(SqlRow{5}));
    fill();
    Preferences::Current().SetInt("count", 6);
    app.Wait(0.5);
    EXPECT_THAT(Toasts(), ElementsAre(told));
    // One problem is logged for each spell of failure, not one for each of the six values.
    EXPECT_THAT(app.TakeProblems(), ElementsAre(HasSubstr("disk full"), HasSubstr("disk full")));
}

TEST_F(CommonScreens, TheHourglassShowsAfterItsDelayAndOnlyTheLastRunTimesOut) {
    std::string timedOut;
    UIManager::StartHourglass(0, 1, "", [&] { timedOut += "replaced"; });
    // Replaces the first run, whose timeout of 1 must never fire. The delay of 1 and the timeout
    // of 3 add up, so the hourglass is still there at 3.9 and gone at 4.1.
    UIManager::StartHourglass(1, 3, "Wait", [&] { timedOut += "last"; });
    EXPECT_TRUE(Shows("Notifications/Hourglass/Message"));
    EXPECT_FALSE(Shows("Notifications/Hourglass/Delayed"));
    app.Wait(3.9);
    EXPECT_TRUE(Shows("Notifications/Hourglass/Delayed"));
    app.Wait(0.2);
    EXPECT_FALSE(Shows("Notifications/Hourglass"));

    UIManager::StartHourglass(0, 1, "", [&] { timedOut += "stopped"; });
    UIManager::StopHourglass();
    app.Wait(2);
    EXPECT_EQ(timedOut, "last");
}

TEST_F(CommonScreens, TheConnectionDropsAtTheThirdFailureInARow) {
    std::string changes;
    const auto listening =
        Broadcast<bool>::Subscribe("connection_changed", [&](bool on) { changes += on ? '+' : '-'; });
    for (const char second : std::string_view{"xxxxoxxo"}) {
        app.device->online = second == 'o';
        // The letter is added before the second passes, so a sign stands behind the check that
        // caused it. The first check reports a connection even though it fails, the third failure
        // in a row brings the minus, and the next success the plus. The last two failures are too
        // few, so nothing is reported for them or for the success after them.
        changes += second;
        app.Step(1);
    }
    EXPECT_EQ(changes, "x+xx-xo+xxo");
}

TEST_F(CommonScreens, OfflineTheGateHoldsUntilTheConnectionIsBackOrThePlayerLeaves) {
    Object& button =
        app.Spawn(R"({"template": "UI/Button", "children": [{"name": "Icon"}, {"name": "Panel"}], "components": {
        "UIGrayScaleHelper": {"uiGrayScaleMaterial": "GrayScale"}, "ConnectionWidget": {"panel": "Panel"},
        "OnlineOnlyBtn": {"greyHelper": ".", "onlineBtn": ".", "noWifiIcon": "Icon"}}})");
    const auto offlineLooks = [&] {
        return std::vector{!button.Require<Button>().IsInteractable(), button.Require<Image>().GetMaterial() != nullptr,
                           button.Find("Icon")->IsActive(), button.Find("Panel")->IsActive()};
    };
    app.device->online = false;
    // Long enough for the three failed checks, one a second, that it takes to count as offline.
    app.Wait(3.1);
    EXPECT_THAT(offlineLooks(), Each(true));
    ConnectionManager::Instance()->CheckWithNotification();
    app.Wait(0.5);
    Click("Notifications/Networking/Card/Settings");
    EXPECT_EQ(app.device->networkSettingsOpened, 1);

    int passed = 0;
    const auto gate = [&] {
        ConnectionManager::Instance()->Check([&] { ++passed; });
        app.Wait(0.4);
    };
    // Yes while still offline keeps the popup open, and Close gives up without running the
    // callback.
    gate();
    Click("Windows/General/Panel/Buttons/Yes");
    EXPECT_EQ(app.Reads("Windows/General/Panel/Ribbon/Title"), "Connection");
    Click("Windows/General/Panel/Close");
    EXPECT_FALSE(Shows("Windows/General"));
    EXPECT_EQ(passed, 0);

    // The same question again, but now the connection returns before Yes is clicked, so the
    // callback runs once and the networking card goes too.
    gate();
    app.device->online = true;
    app.Wait(4);
    Click("Windows/General/Panel/Buttons/Yes");
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(Shows("Windows/General") || Shows("Notifications/Networking/Card"));
    EXPECT_THAT(offlineLooks(), Each(false));
}

} // namespace

} // namespace Tests
