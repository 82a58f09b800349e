/*
 * Takes the app through its start-up and checks the services that depend on it: the version gate,
 * sign-in, analytics, social network, rating and reminders. ScriptedStartUp stands in for the
 * services core, the authentication and the remote configuration, and holds each step until the
 * test answers or fails it. The other tests use the local services, set the stage through data
 * files, the device or the clock, and then let the app settle before they look at screens, logs
 * and event files.
 */
#include "Engine/Core/Time.h"
#include "Engine/Data/Json.h"
#include "Nimbra/Online/OnlineApp.h"
#include "Nimbra/Tools/Common/FrameworkManager.h"
#include "Nimbra/Tools/Integrations/AnalyticsManager.h"
#include "Nimbra/Tools/Integrations/AppRatingManager.h"
#include "Nimbra/Tools/Integrations/MobileNotificationsManager.h"
#include "Services/Authentication.h"
#include "Services/Local/LocalAppAnalytics.h"
#include "Services/ServicesCore.h"
#include "Services/SocialNetwork.h"

#include <gmock/gmock.h>

namespace Tests {

namespace {

using namespace Engine;
using namespace Nimbra;
using namespace Services;
using namespace testing;

// Both the version gate and the rating fallback lead here.
constexpr auto StorePage = "https://store.example.com/store/apps/details?id=com.example.tuckaway";

/// The three services of the start-up. Each call waits until the test answers it.
struct ScriptedStartUp : ServicesCore, Authentication, RemoteConfig {
    Task<> Initialize(const Options& options) override { return Called("initialise " + options.environment); }
    bool IsSignedIn() const override { return signedIn; }
    Task<> SignInAnonymously() override { return Called("sign in"); }
    std::string PlayerId() const override { return "player-7"; }
    Task<> Fetch(const Attributes&, const Attributes&) override { return Called("fetch"); }
    std::string JsonText() const override { return ""; }
    // Any key gives version 99, which is above the app's own, so the version gate closes whenever
    // it is reached.
    std::string GetString(std::string_view, std::string_view) const override { return "99"; }

    // Notes the call and gives it a fresh source, so the answer field belongs to the latest call.
    Task<> Called(std::string call) {
        calls.push_back(std::move(call));
        answer = {};
        return answer.GetTask();
    }
    // Completing a source resumes the start-up at once, which makes the next call and replaces the
    // answer field. The copy keeps the source being completed alive meanwhile. After initialise,
    // Answer(2) completes it and then the sign-in, and leaves the fetch waiting.
    void Answer(int count = 1) {
        for (; count > 0; --count)
            TaskSource<>{answer}.Complete();
    }

    bool signedIn = false;
    std::vector<std::string> calls;
    TaskSource<> answer;
};

struct ScriptedStart : Test {
    // Brings the start-up to its first wait, with "initialise production" called and unanswered.
    ScriptedStart() { app.Settle(); }

    // Declared before the app, whose script hands it out during construction.
    const std::shared_ptr<ScriptedStartUp> services = std::make_shared<ScriptedStartUp>();
    OnlineApp app{{.script = [this] {
        // One object plays all three services, so their calls land in a single list in order.
        Provide<ServicesCore>(services);
        Provide<Authentication>(services);
        Provide<RemoteConfig>(services);
    }}};
};

/// The parameter is the number of steps that succeed first.
struct AtEachWait : ScriptedStart, WithParamInterface<int> {};
// Range excludes its end, so the parameters are 0, 1 and 2, for a stop at initialise, sign in and
// fetch.
INSTANTIATE_TEST_SUITE_P(StartUp, AtEachWait, Range(0, 3));

TEST_F(ScriptedStart, GoesStepByStepAndOnlyThenLoadsAdvertisements) {
    services->Answer(2);
    app.Settle();
    EXPECT_THAT(services->calls, ElementsAre("initialise production", "sign in", "fetch"));
    EXPECT_FALSE(FrameworkManager::Instance()->IsInitialized());
    EXPECT_THAT(app.Events(), IsEmpty());

    services->Answer();
    app.Settle();
    EXPECT_THAT(app.Events("analytics.jsonl"), AllOf(SizeIs(4), Each(Field(&ReportedEvent::userId, "player-7"))));
}

TEST_F(ScriptedStart, APlayerWhoIsSignedInIsNotSignedInAgain) {
    // Set while initialise still waits, since the start-up asks about the sign-in after that step.
    services->signedIn = true;
    services->Answer(2);
    EXPECT_THAT(services->calls, ElementsAre("initialise production", "fetch"));
    EXPECT_EQ(app->Logged("Player id: player-7"), 1);
}

TEST_P(AtEachWait, AFailureSkipsTheRestButNotTheVersionGate) {
    services->Answer(GetParam());
    // The source is that of the first unanswered step. With parameter 1, initialise has succeeded
    // and the sign-in fails, which makes two calls.
    services->answer.Fail(std::make_exception_ptr(std::runtime_error("no luck")));
    app.Settle();
    EXPECT_THAT(app->TakeProblems(), ElementsAre("[exception] no luck"));
    EXPECT_THAT(services->calls, SizeIs(GetParam() + 1));
    EXPECT_TRUE(app.Shows("Windows/General"));
    // The id is known only if the sign-in succeeded, which is the case when the fetch is what
    // fails.
    EXPECT_EQ(app.Events().at(0).userId, GetParam() == 2 ? "player-7" : "");
}

TEST_P(AtEachWait, ADestroyedManagerGoesNoFurther) {
    services->Answer(GetParam());
    app->Find("Online/FrameworkManager").DestroyImmediately();
    // This answers the step that was waiting when the manager was destroyed. It must lead to no
    // further call and no popup.
    services->Answer();
    app.Settle();
    EXPECT_THAT(services->calls, SizeIs(GetParam() + 1));
    EXPECT_FALSE(app.Shows("Windows/General"));
    EXPECT_THAT(app->TakeProblems(), ElementsAre(HasSubstr("An instance of FrameworkManager is required")));
}

// Each further part multiplies the number so far by 100 and is added: 1.2.3 gives (1 * 100 + 2) *
// 100 + 3 = 10203. A part may exceed 99, so 1.0.100 gives 10100. Empty parts, letters and results
// beyond an int throw, as 99.0.0.0.0 would come to 9,900,000,000.
TEST(Version, EachPartIsWorthAHundredOfTheNext) {
    for (const auto& [text, number] :
         std::map<std::string, int>{{"1.2.3", 10203}, {"1.2", 102}, {"1.0.100", 10100}, {"2147483647", 2147483647}})
        EXPECT_EQ(FrameworkManager::ParseVersion(text), number);
    for (const char* text : {"", "1..2", "1.2.", "1.x", "1.2b", "2147483648", "99.0.0.0.0"})
        EXPECT_THROW(FrameworkManager::ParseVersion(text), std::invalid_argument) << text;
}

TEST(Version, OnlyAHigherRemoteVersionClosesTheGate) {
    const std::string own{Application::Version()};
    const auto requiring = [](const std::string& version) { return R"({"versionAndroid": ")" + version + "\"}"; };
    struct Case {
        std::string config;
        bool outdated;
        int problems;
    };
    // Missing parts count as zero, so an added .0 changes nothing while an added .1 is higher.
    // ParseVersion's number would not do for this, since each added part multiplies it by 100. A
    // configuration that cannot be read logs one problem and leaves the gate open, and a missing
    // key logs none.
    for (const Case& given : std::vector<Case>{{requiring(own), false, 0},
                                               {requiring(own + ".0"), false, 0},
                                               {requiring(own + ".1"), true, 0},
                                               {requiring("0.0.0.99.99"), false, 0},
                                               {requiring("99"), true, 0},
                                               {requiring("9.x"), false, 1},
                                               {"{}", false, 0},
                                               {"[1]", false, 1},
                                               {R"({"versionAndroid": "99)", false, 1}}) {
        SCOPED_TRACE(given.config);
        OnlineApp app;
        // Written before the app settles, because the start-up fetches it from this file.
        app->data.Write("services/remote-config.json", given.config);
        app.Settle();
        EXPECT_TRUE(FrameworkManager::Instance()->IsInitialized());
        EXPECT_EQ(app.Shows("Windows/General"), given.outdated);
        EXPECT_THAT(app->TakeProblems(), SizeIs(given.problems));
    }
}

TEST(Version, BothAnswersQuitAndYesOpensTheStoreFirst) {
    for (const std::string answer : {"Yes", "No"}) {
        OnlineApp app;
        app->data.Write("services/remote-config.json", R"({"versionAndroid": "99.0.0"})");
        app->Wait(1);
        app.Click("Windows/General/Panel/Buttons/" + answer);
        EXPECT_TRUE(Application::Current().QuitRequested());
        // The parentheses make a list of one address for Yes and of none for No.
        EXPECT_EQ(app->device->openedAddresses, std::vector<std::string>(answer == "Yes" ? 1 : 0, StorePage));
    }
}

TEST(SignIn, ThePlayerKeepsTheirIdAndHasNoneOffline) {
    OnlineApp app;
    // Spawns a new label in the current run and gives its text once the start-up is over.
    const auto label = [&] {
        app->Spawn(R"({"name": "Id", "components": {"Text": {}, "DisplayPlayerId": {"textLabel": "."}}})");
        app.Settle();
        return app->Reads("Id");
    };
    const std::string first = label();
    EXPECT_THAT(first, MatchesRegex("PlayerID: .+"));
    app->Restart();
    EXPECT_EQ(label(), first);
    EXPECT_EQ(app->Logged("developer-key"), 0);

    // The app starts for the third time here, now offline. The start-up must still finish, with an
    // empty id and the error logged.
    app->Restart([&] { app->device->online = false; });
    EXPECT_EQ(label(), "PlayerID: ");
    EXPECT_TRUE(FrameworkManager::Instance()->IsInitialized());
    EXPECT_THAT(app->TakeProblems(), Contains("[exception] The service cannot be reached."));
    EXPECT_THAT(app.Events("social.jsonl"), SizeIs(2));
}

TEST(Analytics, AnEarlyEventReachesAttributionAloneAndValuesKeepTheirOrder) {
    OnlineApp app;
    // Sent before the start-up has run, when app analytics is not ready. The event is not kept for
    // later, so it must be missing from that file even after settling.
    AnalyticsManager::Instance()->SendEvent("early", {});
    app.Settle();
    // The keys are out of alphabetical order to show that nothing sorts them. The quotes and the
    // line break must be escaped, since Events reads one event per line.
    const EventValues values{{"z", "a \"quoted\"\nline"}, {"a", "2"}};
    AnalyticsManager::Instance()->SendEvent("late", values);

    EXPECT_EQ(app.Events().front().name, "early");
    EXPECT_THAT(app.Events("analytics.jsonl"), Each(Field(&ReportedEvent::name, Ne("early"))));
    EXPECT_EQ(app.Events().back().values, values);
    EXPECT_EQ(app.Events("analytics.jsonl").back().values, values);
}

TEST(Analytics, AServiceThatCannotStartGetsNothingAndNoUserIdIsSet) {
    // Everything but the check is inherited, so an event sent in spite of the failed check would
    // appear in analytics.jsonl.
    struct Outdated : LocalAppAnalytics {
        Task<DependencyStatus> CheckAndFixDependencies() override { co_return DependencyStatus::UnavailableOutdated; }
    };
    OnlineApp app{{.script = [] { Provide<AppAnalytics>(std::make_shared<Outdated>()); }}};
    app.Settle();
    EXPECT_THAT(app->TakeProblems(), ElementsAre(HasSubstr("UnavailableOutdated")));
    EXPECT_THAT(app.Events("analytics.jsonl"), IsEmpty());
    EXPECT_THAT(app.Events(), AllOf(Not(IsEmpty()), Each(Field(&ReportedEvent::userId, ""))));
}

TEST(Analytics, TheFilesStayBounded) {
    OnlineApp app;
    // The values alone come to 40 * 100,000 = 4,000,000 bytes. The limit holds for the whole
    // folder, and the newest event must survive any trimming.
    for (int event = 0; event < 40; ++event)
        AnalyticsManager::Instance()->SendEvent(std::to_string(event), {{"load", std::string(100'000, 'x')}});
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator{app->data.Path() / "services"})
        bytes += file.file_size();
    EXPECT_LE(bytes, 2 * EventFile::MaxBytes);
    EXPECT_EQ(app.Events().back().name, "39");
}

TEST(Social, GameTimeStandsWhileTheNetworkCoversTheGame) {
    // Keeps the callback given to Initialize so that the test can play the network: false hides
    // the game and true shows it again.
    struct Covering : SocialNetwork {
        bool IsInitialized() const override { return false; }
        void Initialize(std::function<void()>, std::function<void(bool)> onHideGame) override { show = onHideGame; }
        void ActivateApp() override {}
        std::function<void(bool)> show;
    };
    const auto network = std::make_shared<Covering>();
    const OnlineApp app{{.script = [&] { Provide<SocialNetwork>(network); }}};
    // Works only if the app has called Initialize by now. An empty function would throw here.
    network->show(false);
    EXPECT_EQ(Time::Scale(), 0);
    network->show(true);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Review, FallsBackOnTheStorePageOnceForEachFailure) {
    OnlineApp app;
    // The result counts the pages opened since launch, so a step that opens none repeats the
    // previous number.
    const auto pagesAfterRating = [&](bool online) {
        app->device->online = online;
        AppRatingManager::Instance()->RateAndReview();
        app.Settle();
        return app->device->openedAddresses.size();
    };
    // The review is prepared during this online start, which leaves the first offline attempt to
    // fail in the flow itself.
    app.Settle();
    EXPECT_EQ(pagesAfterRating(false), 1) << "prepared at launch, but the flow fails";
    EXPECT_EQ(pagesAfterRating(false), 2) << "preparing it again fails";
    EXPECT_EQ(pagesAfterRating(true), 2);
    EXPECT_THAT(app->device->openedAddresses, Each(StorePage));
}

std::vector<std::string> ReminderTimes(const OnlineApp& app) {
    std::vector<std::string> times;
    for (const Json& reminder : Json::Parse(app->data.Read("services/reminders.json"), "reminders").Items())
        times.push_back(reminder.At("localTime").Text());
    return times;
}

TEST(Reminders, ComeWithGrowingGapsAndReplaceThoseOfTheLastLaunch) {
    // The gaps grow by a day each: 14 March, then 1, 2, 3, 4, 5 and 6 days on to 4 April. Seven
    // reminders at noon and seven at 18:00 make 14.
    OnlineApp app; // At 9:00 UTC on 14 March.
    app.Settle();
    EXPECT_THAT(ReminderTimes(app), IsSupersetOf({"2026-03-14 12:00", "2026-03-15 12:00", "2026-03-17 12:00",
                                                  "2026-03-20 12:00", "2026-03-24 12:00", "2026-03-29 12:00",
                                                  "2026-04-04 12:00", "2026-03-14 18:00", "2026-04-04 18:00"}));
    // Ids count from 1 with the noon reminders first, so 8 is the first evening one, at index 7
    // below.
    EXPECT_EQ(app->Logged("Queued event with ID \"8\" at time 18:00"), 1);

    // Local time is now 13:00. Noon has passed, so that series starts on 15 March, while 18:00 is
    // still to come today.
    app->Restart([&] { app->clock->offset = std::chrono::hours{4}; });
    app.Settle();
    // Still 14 and not 28, as the earlier reminders were replaced. An assertion stops the test
    // here because the indices below rely on the count.
    ASSERT_THAT(ReminderTimes(app), SizeIs(14));
    EXPECT_EQ(ReminderTimes(app)[0], "2026-03-15 12:00");
    EXPECT_EQ(ReminderTimes(app)[7], "2026-03-14 18:00");

    MobileNotificationsManager::Instance()->CancelPendingNotificationItem(1);
    app.Settle();
    // With the reminder of 15 March cancelled, the next one follows a day later.
    EXPECT_EQ(ReminderTimes(app)[0], "2026-03-16 12:00");
    MobileNotificationsManager::Instance()->CancelAllNotifications();
    app.Settle();
    EXPECT_THAT(ReminderTimes(app), IsEmpty());
}

} // namespace

} // namespace Tests
