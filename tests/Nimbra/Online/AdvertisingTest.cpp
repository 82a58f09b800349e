/*
 * Tests the banner, interstitial and rewarded ad managers, along with consent and start-up.
 * ScriptedAds gives the app a network that only stores callbacks, so the test itself decides when
 * start-up, loads and ad events happen and in which order. HouseAds keeps the app's default
 * network and works through the screens. Both fixtures inherit Caller, which adds a word to one
 * string for each callback that runs, so order and repeats can be compared. A scripted test calls
 * StartNetwork before it delivers an ad.
 */
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Nimbra/Online/OnlineApp.h"
#include "Nimbra/Tools/Integrations/Ads/AdvertisingManager.h"
#include "Nimbra/Tools/Integrations/Ads/BannerAdManager.h"
#include "Nimbra/Tools/Integrations/Ads/InterstitialAdManager.h"
#include "Nimbra/Tools/Integrations/Ads/RewardedAdManager.h"
#include "Services/Local/Ads/LocalAdNetwork.h"

#include <gmock/gmock.h>

namespace Tests {

namespace {

using namespace Engine;
using namespace Nimbra;
using namespace Services;
using namespace testing;

/// Does nothing by itself: the test raises its events.
struct ScriptedAd : FullScreenAd {
    // Once broken is set this throws, so a test can take away the ad's source in the middle of a
    // show.
    std::optional<AdResponse> Response() const override {
        if (broken)
            throw std::runtime_error("no response");
        return AdResponse{"", "Scripted"};
    }
    // Only notes the call; the test still holds the ad and looks at the flag afterwards.
    void Destroy() override { destroyed = true; }
    // An ad can be shown once: Show stores the reward callback, and from then on this is false.
    bool CanShow() const override { return !reward; }
    void Show(RewardCallback onReward) override { reward = std::move(onReward); }

    RewardCallback reward;
    bool broken = false;
    bool destroyed = false;
};

/// Leaves its initialisation and the full-screen loads for the test to answer.
struct ScriptedNetwork : LocalAdNetwork {
    // One entry is added per start attempt, so the size of starts tells how often the network was
    // started.
    void Initialize(std::function<void(const InitializationStatus&)> onComplete) override {
        starts.push_back(onComplete);
    }
    // Format and unit are not recorded, so a test tells loads apart by their order.
    void Load(FullScreenFormat, const std::string&, LoadCallback onLoaded) override { loads.push_back(onLoaded); }

    std::vector<std::function<void(const InitializationStatus&)>> starts;
    std::vector<LoadCallback> loads; ///< The interstitial's comes first.
};

/// Notes which of a caller's callbacks run.
struct Caller {
    void ShowRewarded(const std::string& reason = "bonus") {
        // The callbacks write to this object. As a base class of the fixtures it is destroyed
        // after their app member, so it outlives the managers that hold them.
        RewardedAdManager::Instance()->ShowAd([this](const Reward&) { heard += "reward;"; },
                                              [this] { heard += "quit;"; }, reason);
    }
    void ShowInterstitial() {
        InterstitialAdManager::Instance()->ShowAd([this] { heard += "quit;"; }, "");
    }

    std::string heard;
};

struct ScriptedAds : Test, Caller {
    void StartNetwork() {
        app.Settle();
        // The first Settle must have led to a start, or there is no callback to take. An empty
        // adapter list still means success; failure is std::nullopt. The second Settle lets the
        // loads begin.
        network->starts.back()(std::vector<AdNetwork::AdapterStatus>{});
        app.Settle();
    }

    // Answers the newest load, which after StartNetwork is the rewarded one. The ad is shared with
    // the caller, who raises its events.
    std::shared_ptr<ScriptedAd> Deliver() const {
        auto ad = std::make_shared<ScriptedAd>();
        network->loads.back()(ad, {});
        return ad;
    }

    // Built before app, whose script hands it out.
    const std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
    OnlineApp app{{.script = [this] { Provide<AdNetwork>(network); }}};
};

TEST_F(ScriptedAds, NothingLoadsWhileTheNetworkStartsAndItStartsOnce) {
    app.Settle();
    // Asked again while the first start is pending, and once more after it has finished; neither
    // call may start the network a second time.
    AdvertisingManager::Instance()->InitializeAds();
    EXPECT_THAT(network->loads, IsEmpty());
    StartNetwork();
    AdvertisingManager::Instance()->InitializeAds();
    app.Settle();
    EXPECT_THAT(network->starts, SizeIs(1));
    // One load for the interstitial and one for the rewarded ad.
    EXPECT_THAT(network->loads, SizeIs(2));
    EXPECT_THAT(AdvertisingManager::TestDeviceIds(), ElementsAre("SIMULATOR", "test-device"));
}

TEST_F(ScriptedAds, AdvertisingStartsAgainForAPlayerWhoConsents) {
    app.Settle();
    // The first start fails, which leaves room for another.
    network->starts[0](std::nullopt);
    EXPECT_THAT(app->TakeProblems(), SizeIs(1));
    for (const std::string answer : {"No", "Yes"}) {
        // Checked at the top of both rounds, so the second check shows that answering No did not
        // start the network.
        EXPECT_THAT(network->starts, SizeIs(1));
        AdvertisingManager::Instance()->InitializeAdsConsent();
        app.Settle();
        app.Click("ConsentForm/Panel/Buttons/" + answer);
    }
    EXPECT_THAT(network->starts, SizeIs(2));
    app->Restart();
    // The consent given before the restart is remembered.
    EXPECT_TRUE(AdConsentManager::Instance()->CanRequestAds());
}

TEST_F(ScriptedAds, ARewardedShowEndsWithTheCallbacksThatItsEventsCallFor) {
    StartNetwork();
    // The letters are events: r for the reward, c for closed, f for failed. Closing after a reward
    // adds no quit, but a failure after it does. A reward that arrives after closing is still
    // passed on, so "cr" gives both.
    const std::map<std::string, std::string> cases{
        {"rc", "reward;"}, {"c", "quit;"}, {"cr", "quit;reward;"}, {"f", "quit;"}, {"rf", "reward;quit;"}};
    for (const auto& [events, expected] : cases) {
        SCOPED_TRACE(events);
        // Answers the load requested when the previous round's show ended.
        const auto ad = Deliver();
        const std::size_t loadsBefore = network->loads.size();
        ShowRewarded();
        for (const char event : events) {
            if (event == 'r')
                ad->reward({});
            else if (event == 'c')
                ad->fullScreenContentClosed.Emit();
            else
                ad->fullScreenContentFailed.Emit("torn");
        }
        // The exchange also empties the string for the next round.
        EXPECT_EQ(std::exchange(heard, {}), expected);
        EXPECT_TRUE(ad->destroyed);
        // However a show ends, exactly one new load follows, even when two events were raised.
        EXPECT_THAT(network->loads, SizeIs(loadsBefore + 1));
        EXPECT_THAT(app->TakeProblems(), SizeIs(events.ends_with('f') ? 1 : 0));
    }
}

TEST_F(ScriptedAds, EventsCarryTheirValuesInOrder) {
    StartNetwork();
    const auto ad = Deliver();
    // Looks up the newest event at each call, so it has to be called right after the step under
    // test.
    const auto latest = [&] { return app.Events().back().values; };
    const auto platform = Pair("ad_platform", "ads.example.com");
    const auto unit = Pair("ad_unit_name", "publisher.example.com/1003");
    const auto format = Pair("ad_format", "rewarded");
    EXPECT_THAT(latest(), ElementsAre(platform, Pair("ad_source", "Scripted"), unit, format));

    ShowRewarded("bonus");
    // Too large for 32 bits, so a narrower type on the way would change the reported value.
    ad->paid.Emit({5'000'000'000, "EUR"});
    EXPECT_THAT(latest(), ElementsAre(platform, Pair("ad_source", "Scripted"), unit, format, Pair("reason", "bonus"),
                                      Pair("value", "5000000000"), Pair("currency", "EUR")));

    // From here the ad's response throws. The closing event must still go out, with an empty
    // source and a warning in the log.
    ad->broken = true;
    ad->fullScreenContentClosed.Emit();
    EXPECT_THAT(latest(), ElementsAre(platform, Pair("ad_source", ""), unit, format, Pair("reason", "bonus")));
    EXPECT_EQ(app->Logged("[warning] Rewarded ad no ad source"), 1);

    // With no ad there is no source to report, so ad_source is left out entirely. If there is no
    // error text either, the error value is left out too, but the problem is still logged.
    network->loads.back()(nullptr, "no fill");
    EXPECT_THAT(latest(), ElementsAre(platform, unit, format, Pair("error", "no fill")));
    network->loads.back()(nullptr, {});
    EXPECT_THAT(latest(), ElementsAre(platform, unit, format));
    EXPECT_THAT(app->TakeProblems(), ElementsAre(HasSubstr("no fill"), HasSubstr("null ad and null error")));
}

TEST_F(ScriptedAds, AnAnswerForADestroyedManagerIsDropped) {
    StartNetwork();
    // The load is pending at this point and the network keeps its callback, so the answer arrives
    // after the manager is gone and must leave no event.
    app->Find("Online/RewardedAdManager").DestroyImmediately();
    app.Settle();
    Deliver();
    EXPECT_THAT(app.AdEvents("rewarded"), IsEmpty());
}

struct HouseAds : Test, Caller {
    OnlineApp app;
};

TEST_F(HouseAds, ABannerThatArrivesWhileHiddenStaysHidden) {
    BannerAdManager& banner = *BannerAdManager::Instance();
    // Hidden before the banner has loaded: it still arrives during Settle, but takes up no height.
    banner.HideAd();
    app.Settle();
    EXPECT_FALSE(app.Shows("Banner/Strip"));
    EXPECT_EQ(banner.GetBannerHeight(), 0);

    banner.ShowAd();
    EXPECT_TRUE(app.Shows("Banner/Strip"));
    EXPECT_NEAR(banner.GetBannerHeight(), 140, 0.01);
    banner.HideAd();
    banner.ShowAd();
    // The impression is recorded for the first show only; showing the banner again adds just
    // ad_show.
    EXPECT_THAT(app.AdEvents("banner"),
                ElementsAre("ad_loaded", "ad_show", "ad_impression_recorded", "ad_hide", "ad_show"));
}

TEST_F(HouseAds, ACardTakesAllInputAndStopsGameTimeUntilItIsClosed) {
    int clicks = 0;
    Object& beneath = app->Spawn(R"({"layer": "UI", "components": {"Button": {}}})", &app->Find("Windows"));
    beneath.Require<Button>().onClick.ConnectForGood([&] { ++clicks; });
    app.Settle();
    ShowInterstitial();
    app->Step();
    // Taken after a step, when the card has already stopped game time.
    const double shownAt = Time::Now();
    app->Click(Vec2{5, 400});
    // This wait still ends although game time stands still.
    app->Wait(1);
    EXPECT_EQ(Time::Now(), shownAt);
    EXPECT_EQ(heard, "");

    app.Click("Interstitial/Close");
    EXPECT_EQ(heard, "quit;");
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(Time::Now(), shownAt);
    // The same point as before. Now the click reaches the button, which shows that the card had
    // taken the first one.
    app->Click(Vec2{5, 400});
    EXPECT_EQ(clicks, 1);
    // The last ad_loaded belongs to the next card, fetched once this one was closed.
    EXPECT_THAT(app.AdEvents("interstitial"),
                ElementsAre("ad_loaded", "ad_show", "ad_full_screen_content_opened", "ad_impression_recorded",
                            "ad_full_screen_content_closed", "ad_loaded"));
}

TEST_F(HouseAds, ARewardTakesFiveSeconds) {
    app.Settle();
    ShowRewarded();
    app->Wait(4.5);
    // Half a second is left of the five, and the dial rounds it up to 1.
    EXPECT_EQ(app->Reads("Rewarded/Countdown/Dial"), "1");
    app.Click("Rewarded/Close");
    EXPECT_EQ(heard, "quit;");

    ShowRewarded();
    app->Wait(5.2);
    app.Click("Rewarded/Collect");
    // The string was not emptied after the first show, so it holds the early close followed by the
    // reward.
    EXPECT_EQ(heard, "quit;reward;");
}

TEST_F(HouseAds, LoadsThatFailOfflineAreNotRepeatedAndShowsGiveUpAtOnce) {
    // Set before the first Settle, so the loads made at start-up fail.
    app->device->online = false;
    app.Settle();
    app->device->online = true;
    // A minute back online brings no new attempt, as the event lists below confirm.
    app->Wait(60);
    ShowRewarded();
    ShowInterstitial();
    // Both callers hear quit without any time passing after the calls.
    EXPECT_EQ(heard, "quit;quit;");
    EXPECT_THAT(app.AdEvents("rewarded"), ElementsAre("ad_load_failed", "ad_show_failed"));
    EXPECT_THAT(app.AdEvents("banner"), ElementsAre("ad_load_failed"));
    EXPECT_TRUE(BannerAdManager::Instance()->IsBannerLoaded());
    EXPECT_FALSE(app.Shows("Banner/Strip"));
    EXPECT_THAT(app->TakeProblems(), Contains("[error] Rewarded ad is not ready yet."));
}

TEST_F(HouseAds, TheInspectorListsTheRequests) {
    app.Settle();
    AdvertisingManager::Instance()->OpenAdInspector();
    app.Settle();
    // The unit ending in /1002 has its counts on the next line.
    EXPECT_THAT(app->Reads("Inspector/Panel/Report"), HasSubstr("/1002\n1 requested, 1 filled"));
    app.Click("Inspector/Panel/Close");
    // Looked for after the inspector has been closed, and expected exactly once.
    EXPECT_EQ(app->Logged("Ad Inspector opened successfully."), 1);
}

} // namespace

} // namespace Tests
