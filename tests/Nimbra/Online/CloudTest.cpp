/*
 * Runs cloud save, economy, leaderboards and gallery on the local services and checks what comes
 * back. A Cloud test begins as the player ann with the sign-in still pending, and Await then runs
 * the app until a task is done. BecomePlayer restarts the app on the same stored data, which lets
 * the tests tell one player's records from another's and see what outlives a run. Failures are
 * compared by code through ErrorCodeOf or taken from the log with TakeProblems.
 */
#include "Nimbra/Online/OnlineApp.h"
#include "Nimbra/Tools/Integrations/EconomyManager.h"
#include "Nimbra/Tools/Integrations/LeaderboardsManager.h"
#include "Services/CloudSave.h"
#include "Services/Gallery.h"
#include "Services/Local/LocalLeaderboards.h"

#include <gmock/gmock.h>

namespace Tests {

namespace {

using namespace Engine;
using namespace Nimbra;
using namespace Services;
using namespace testing;

struct Cloud : Test {
    Cloud() { BecomePlayer("ann"); }

    /// The sign-in is still under way when this returns.
    void BecomePlayer(const std::string& id) {
        // The id is written inside the restart so that the new run's sign-in finds it.
        app->Restart([&] { app->data.Write("services/player-id", id); });
        app->Step();
    }

    // Gives 0 for success. Other exceptions pass through, such as Await's when no answer comes, so
    // a timeout is not mistaken for a service's refusal.
    template <class T>
    int ErrorCodeOf(const Task<T>& task) {
        try {
            app.Await(task);
        } catch (const ServiceError& error) {
            return error.Code();
        }
        return 0;
    }

    static EconomyManager& Shop() { return *EconomyManager::Instance(); }
    static LeaderboardsManager& Boards() { return *LeaderboardsManager::Instance(); }

    OnlineApp app;
};

auto Holding(const std::string& id, int amount) {
    return Holdings::Entry{id, amount};
}

auto Ranked(int rank, const std::string& player, double score) {
    return LeaderboardEntry{player, rank, score};
}

TEST_F(Cloud, RequestsWaitForTheSignInInOrderAndAreKeptByPlayer) {
    // Both saves are made before the sign-in has ended. Sent out of order, they would leave b at 2
    // instead of 3.
    Provided<CloudSave>().ForceSave({{"a", "[1]"}, {"b", "2"}});
    app->Step();
    Provided<CloudSave>().ForceSave({{"b", "3"}});
    EXPECT_THAT(app.Await(Provided<CloudSave>().Load({"a", "b", "c"})), ElementsAre(Pair("a", "[1]"), Pair("b", "3")));
    BecomePlayer("bob");
    EXPECT_THAT(app.Await(Provided<CloudSave>().Load({"a"})), IsEmpty());

    // The start-up has to be over before the device goes offline, so that the load itself is what
    // fails.
    app.Settle();
    app->device->online = false;
    EXPECT_EQ(ErrorCodeOf(Provided<CloudSave>().Load({"a"})), ServiceError::Unreachable);
}

TEST_F(Cloud, ThePurchaseLookupComesFromTheLastRefresh) {
    // The lookup is built from the configuration fetched last, so it stays empty until a refresh
    // has come and it is built again.
    Shop().InitializeVirtualPurchaseLookup();
    EXPECT_THAT(Shop().VirtualPurchaseTransactions(), IsEmpty());
    app.Await(Shop().RefreshEconomyConfiguration());
    Shop().InitializeVirtualPurchaseLookup();
    const auto& kit = Shop().VirtualPurchaseTransactions().at("explorer_kit");
    EXPECT_EQ(kit.costs.at(1).ToString(), "gem:5");
    EXPECT_EQ(kit.rewards.at(1).ToString(), "compass:2");
}

TEST_F(Cloud, APurchaseIsMadeWholeOrNotAtAll) {
    EXPECT_TRUE(app.Await(Shop().MakeVirtualPurchaseAsync("explorer_kit")));
    // The coins would do for another, and are taken first. The gems would not.
    EXPECT_EQ(ErrorCodeOf(Shop().MakeVirtualPurchaseAsync("explorer_kit")), 10504);
    // The first purchase used up the gems, so the 2 granted here are all that show below. The 60
    // coins show that the refused purchase cost none.
    app.Await(Shop().GrantDebugCurrency("gem", 2));

    BecomePlayer("ann");
    EXPECT_THAT(app.Await(Shop().GetEconomyBalances()).entries, ElementsAre(Holding("coin", 60), Holding("gem", 2)));
    EXPECT_THAT(app.Await(Shop().GetEconomyPlayerInventory()).entries,
                ElementsAre(Holding("magnifier", 1), Holding("compass", 2)));
}

TEST_F(Cloud, OtherErrorsOfTheEconomyAreOnlyLogged) {
    EXPECT_FALSE(app.Await(Shop().MakeVirtualPurchaseAsync("moon")));
    app.Await(Shop().GrantDebugCurrency("shell", 1));
    // A new player already holds coins, so adding the largest int to them would overflow.
    app.Await(Shop().GrantDebugCurrency("coin", std::numeric_limits<int>::max()));
    EXPECT_THAT(app->TakeProblems(), ElementsAre(HasSubstr("moon"), HasSubstr("shell"), HasSubstr("coin")));
}

TEST_F(Cloud, LeaderboardsRankBestScoresAndKeepVersions) {
    // Ann's later 3 does not lower her 9, while cat's 5 replaces the 1. Cat comes last and is
    // therefore the player meant by the calls below that name none.
    for (const auto& [player, score] : std::vector<std::pair<std::string, double>>{
             {"cat", 1}, {"ann", 9}, {"bob", 5}, {"dan", 2}, {"ann", 3}, {"cat", 5}}) {
        BecomePlayer(player);
        app.Await(Boards().AddScore("finds", score));
    }
    const auto ann = Ranked(0, "ann", 9), bob = Ranked(1, "bob", 5), cat = Ranked(2, "cat", 5),
               dan = Ranked(3, "dan", 2);
    EXPECT_THAT(app.Await(Boards().GetScores("finds")).entries, ElementsAre(ann, bob, cat, dan));
    EXPECT_THAT(app.Await(Boards().GetScores("finds", 1, 2)), FieldsAre(ElementsAre(bob, cat), 4));
    // Offset plus limit exceeds an int here, yet the page just ends at the last rank.
    EXPECT_THAT(app.Await(Boards().GetScores("finds", 3, std::numeric_limits<int>::max())).entries, ElementsAre(dan));
    EXPECT_THAT(app.Await(Boards().GetPlayerRange("finds", 1)), ElementsAre(bob, cat, dan));
    EXPECT_THAT(app.Await(Boards().GetScoresByPlayerIds("finds", {"eve", "dan"})),
                FieldsAre(ElementsAre(dan), ElementsAre("eve")));

    // Reset files the current scores as version 1 and leaves the board empty, so cat has no score
    // now but keeps one in that version.
    dynamic_cast<LocalLeaderboards&>(Provided<Leaderboards>()).Reset("finds");
    EXPECT_EQ(ErrorCodeOf(Boards().GetPlayerScore("finds")), ServiceError::NotFound);
    EXPECT_THAT(app.Await(Boards().GetVersions("finds")), ElementsAre("1"));
    EXPECT_THAT(app.Await(Boards().GetVersionScores("finds", "1", 0, 1)).entries, ElementsAre(ann));
    EXPECT_EQ(app.Await(Boards().GetPlayerVersionScore("finds", "1")), cat);
    EXPECT_EQ(ErrorCodeOf(Boards().GetVersionScores("finds", "2")), ServiceError::NotFound);
    EXPECT_EQ(ErrorCodeOf(Boards().GetScores("finds", -1)), ServiceError::InvalidRequest);
}

TEST(Albums, NeverReplacesAPictureNorLeavesItsFolder) {
    OnlineApp app;
    auto& gallery = Provided<Services::Gallery>();
    app.Await(gallery.SaveImage("first", "Album", "a.png"));
    app.Await(gallery.SaveImage("second", "Album", "a.png"));
    EXPECT_EQ(app.pictures.Read("Album/a.png"), "first");
    EXPECT_EQ(app.pictures.Read("Album/a_2.png"), "second");
    // The file name and the album are each checked for a way out of the pictures folder.
    EXPECT_THROW(app.Await(gallery.SaveImage("", "Album", "../a.png")), std::invalid_argument);
    EXPECT_THROW(app.Await(gallery.SaveImage("", "..", "a.png")), std::invalid_argument);
}

} // namespace

} // namespace Tests
