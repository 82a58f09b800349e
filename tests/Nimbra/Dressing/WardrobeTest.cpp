/*
 * Checks how the wardrobe is exchanged with the cloud save, and the rules for draws, tokens and
 * pictures. In the CloudMirror tests each load and save stays pending until the test completes or
 * fails it, which lets a test change the wardrobe in between. A pull must be answered with a
 * usable record before anything is pushed, and stepping past the save interval is what brings the
 * next push or a repeated pull. DressRules calls the game rules directly, without a scripted
 * cloud.
 */
#include "Engine/Storage/Preferences.h"
#include "Nimbra/Online/OnlineApp.h"
#include "Nimbra/SubGame/Dressing/DressingGameDataManager.h"
#include "Nimbra/SubGame/Dressing/DressingGameManager.h"

#include <gmock/gmock.h>

namespace Tests {

namespace {

using namespace Engine;
using namespace Nimbra;
using namespace testing;
using Services::CloudSave;

DressingGameManager& Rules() {
    return *DressingGameManager::Instance();
}

DressingGameDataManager& Wardrobe() {
    return DressingGameDataManager::Instance();
}

// The values are JSON kept as text and compared as plain strings, so spacing counts: a pushed list
// is expected as "[0,17]", without a space.
CloudSave::Record RecordOf(const std::string& dresses, const std::string& backgrounds, const std::string& tokens) {
    return {{"Dress_DressData", dresses}, {"Dress_BackgroundData", backgrounds}, {"Dress_GachaToken", tokens}};
}

/// Leaves every request for the test to answer.
struct ScriptedCloud : CloudSave {
    // The returned task stays unfinished until the test completes or fails the source that was
    // just added to pulls.
    Task<Record> Load(const std::vector<std::string>&) override { return pulls.emplace_back().GetTask(); }
    Task<> ForceSave(const Record& values) override {
        // Values and source are added together, so pushed[i] holds what pushes[i] is asked to
        // save.
        pushed.push_back(values);
        return pushes.emplace_back().GetTask();
    }

    std::vector<TaskSource<Record>> pulls;
    std::vector<TaskSource<>> pushes;
    std::vector<Record> pushed;
};

struct CloudMirror : Test {
    CloudMirror() { app.Settle(); }

    // One step longer than the interval makes the periodic save fall due.
    void WaitForPush() { app->Step(DressingGameConfig::CLOUD_SAVE_INTERVAL + 1); }

    // Declared before app because members are built in this order, and the app's script hands out
    // this pointer.
    const std::shared_ptr<ScriptedCloud> cloud = std::make_shared<ScriptedCloud>();
    OnlineApp app{{.script = [this] { Provide<CloudSave>(cloud); }, .dressUp = true}};
};

TEST_F(CloudMirror, TheAnswerKeepsWhatWasWonWhileItWasAwaited) {
    Wardrobe().AddDress(7);
    Wardrobe().AddDress(5);
    WaitForPush();
    // Two dresses were added, yet nothing may be pushed while the first pull is unanswered.
    EXPECT_THAT(cloud->pushes, IsEmpty());
    ASSERT_THAT(cloud->pulls, SizeIs(1));

    cloud->pulls[0].Complete(RecordOf("[0, 17, 5]", "null", "4"));
    WaitForPush();
    // The cloud's order comes first, then 7, which only this device had; 5 was on both sides and
    // appears once. The "null" backgrounds become [0], and the cloud's 4 tokens replace the local
    // count.
    EXPECT_THAT(cloud->pushed, ElementsAre(RecordOf("[0,17,5,7]", "[0]", "4")));
    app->Restart();
    app.Settle();
    EXPECT_THAT(Wardrobe().GetDressData(), ElementsAre(0, 17, 5, 7));
    // After the restart the wardrobe comes from local storage, with no second pull.
    EXPECT_THAT(cloud->pulls, SizeIs(1));
}

TEST_F(CloudMirror, ALateAnswerReachesTheTokensOfTheOpenDressingRoom) {
    const std::string tokens = "Windows/Gacha/Panel/Machine/Tokens";
    app.Click("Windows/DressUp");
    app.Click("Windows/Room/Controls/MainMenu/Shop");
    ASSERT_EQ(app->Reads(tokens), "30");

    // The answer arrives while both screens are open, and each counter has to follow within one
    // step.
    cloud->pulls.at(0).Complete(RecordOf("[0]", "[0]", "4"));
    app->Step();
    EXPECT_EQ(app->Reads(tokens), "4");
    EXPECT_EQ(app->Reads("Windows/Room/Controls/Tokens"), "4");
}

TEST_F(CloudMirror, ABadRecordChangesNothingAndIsNotOverwritten) {
    Wardrobe().SetGachaToken(12);
    // Each record fails in its own way: a word for a number, a number one above the largest 32-bit
    // int, broken JSON, and absent keys. The dresses are readable in all of them, so an unchanged
    // [0] shows that no record is applied in part.
    for (const auto& record : {RecordOf("[1]", "[2]", "many"), RecordOf("[1]", "[2]", "2147483648"),
                               RecordOf("[1]", "{", "3"), CloudSave::Record{{"Dress_DressData", "[1]"}}}) {
        cloud->pulls.back().Complete(record);
        WaitForPush();
        EXPECT_THAT(app->TakeProblems(), SizeIs(1));
    }
    // The first pull plus one repeat after each of the four bad answers.
    EXPECT_THAT(cloud->pulls, SizeIs(5));
    EXPECT_THAT(cloud->pushes, IsEmpty());
    EXPECT_THAT(Wardrobe().GetDressData(), ElementsAre(0));
    EXPECT_EQ(Rules().GetGachaTokenCount(), 12);
}

TEST_F(CloudMirror, CloudScriptErrorsAreExplainedAndThePullIsRepeated) {
    using namespace Services;
    // The keys are the expected log lines. Code 50 occurs twice: with a waiting time the line
    // names the 9 seconds, without one it is the general message.
    const std::map<std::string, std::exception_ptr> errors{
        {"[info] Server refresh rate limit exceeded. Wait 9 seconds and try again.",
         std::make_exception_ptr(CloudScriptRateLimitError(50, "", 9))},
        {"[info] Couldn't find requested Script. Please Contact Support.",
         std::make_exception_ptr(CloudScriptError(9002, ""))},
        {"[info] Rate Limit Exceeded. Please Try Again", std::make_exception_ptr(CloudScriptError(50, ""))}};
    for (const auto& [line, error] : errors) {
        cloud->pulls.back().Fail(error);
        // Read before the next step, because back() is just the newest line.
        EXPECT_EQ(app->Log().back(), line);
        // Brings the repeated pull that the next round fails; otherwise the same source would be
        // answered twice.
        WaitForPush();
    }
}

TEST_F(CloudMirror, TheWardrobeCountsAsChangedUntilAnUpToDatePushHasSucceeded) {
    // An empty record is accepted, unlike one with only some of its keys.
    cloud->pulls[0].Complete(CloudSave::Record{});
    // Choosing dress 0 again leaves nothing to push.
    Rules().SetDress(0);
    WaitForPush();
    EXPECT_THAT(cloud->pushes, IsEmpty());

    Rules().AddBackground(3);
    WaitForPush();
    cloud->pushes.at(0).Fail(std::make_exception_ptr(std::runtime_error("lost")));
    EXPECT_THAT(app->TakeProblems(), ElementsAre(HasSubstr("lost")));

    app->Restart();
    WaitForPush();
    EXPECT_THAT(cloud->pushes, SizeIs(1)) << "the wardrobe has yet to be loaded";
    app.Settle();
    // Changed while the second push is under way, so that push is out of date when it succeeds and
    // the wardrobe still counts as changed.
    Rules().AddGachaToken(1);
    cloud->pushes.at(1).Complete();
    EXPECT_TRUE(Wardrobe().IsDataDirty());

    WaitForPush();
    cloud->pushes.at(2).Complete();
    EXPECT_FALSE(Wardrobe().IsDataDirty());
    EXPECT_EQ(cloud->pushed.back(), RecordOf("[0]", "[0,3]", "31"));
}

struct DressRules : Test {
    DressRules() { app.Settle(); }

    OnlineApp app{{.dressUp = true}};
};

TEST_F(DressRules, ADrawCostsTenAndADuplicateGivesOneBack) {
    // One token below the price: the draw is refused and costs nothing.
    Rules().SetGachaTokenCount(9);
    EXPECT_EQ(Rules().GachaDress(true).error, "Error trying to gacha!");
    EXPECT_EQ(Rules().GetGachaTokenCount(), 9);

    Rules().SetGachaTokenCount(10);
    const GachaResultResponse won = Rules().GachaDress(true);
    EXPECT_FALSE(won.duplicated);
    EXPECT_THAT(Wardrobe().GetDressData(), ElementsAre(0, won.gachaResult));
    EXPECT_EQ(Rules().GetGachaTokenCount(), 0);

    int duplicates = 0;
    // Dress 0 is owned already and draws give 1 to 99, so the loop ends once each of those has
    // come up.
    while (Rules().TotalDressUnlocked() < DressingGameConfig::DRESS_COUNT) {
        const GachaResultResponse free = Rules().GachaDress(false);
        ASSERT_THAT(free.gachaResult, AllOf(Ge(1), Le(99)));
        duplicates += free.duplicated;
    }
    // Now every draw is a duplicate. Free draws began at 0 tokens and each duplicate gave one, so
    // after 250 duplicates in the loop this event reports 251.
    const std::string id = std::to_string(Rules().GachaDress(false).gachaResult);
    EXPECT_THAT(app.Events().back().values,
                ElementsAre(Pair("dress_id", id), Pair("new_token_amount", std::to_string(duplicates + 1))));
}

TEST_F(DressRules, ExtremeStoredNumbersDoNotWrapAround) {
    constexpr int Most = std::numeric_limits<int>::max();
    // The count is 30 beforehand, so a plain sum would pass the int limit; it stops at the limit
    // instead.
    Rules().AddGachaToken(Most);
    EXPECT_EQ(Rules().GetGachaTokenCount(), Most);
    Preferences::Current().SetInt("dress_ad_cd", Most);
    EXPECT_FALSE(Rules().CanAdGacha());
    // Minus the largest int still fits in an int, so the test's own negation cannot overflow.
    Preferences::Current().SetInt("dress_ad_cd", -Most);
    EXPECT_TRUE(Rules().CanAdGacha());
}

TEST_F(DressRules, EveryDressAndBackgroundHasItsPicture) {
    for (int id = 0; id < DressingGameConfig::DRESS_COUNT; ++id)
        EXPECT_TRUE(Rules().GetDressSprite(id)) << id;
    for (int id = 0; id < 64; ++id)
        EXPECT_TRUE(Rules().GetBackgroundSprite(id)) << id;
    EXPECT_EQ(Rules().GetBackgroundSprite(63)->Name(), "Mexico_3");
    EXPECT_THROW(Rules().GetBackgroundSprite(64), std::out_of_range);
}

} // namespace

} // namespace Tests
