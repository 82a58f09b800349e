/*
 * Checks that energy refills by one unit per 900 seconds up to a cap of 5, whether the game runs
 * or is closed. Each test starts its own app from a scene that holds the energy system, spends
 * some energy, moves the clock and reads the result. Calls go through Energy(), which looks the
 * instance up anew, because a restart may come between them.
 */
#include "Engine/Core/Broadcast.h"
#include "Nimbra/UI/Common/Utils/EnergySystem.h"
#include "Support/TestApp.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;
using namespace Nimbra;

TestApp::Setup WithEnergy() {
    return {.scene = "energy",
            .files = {{"scenes/energy.json", R"({"children": [{"components": {"EnergySystem": {}}}]})"}}};
}

EnergySystem& Energy() {
    return *EnergySystem::Instance();
}

void ComeBackAfter(TestApp& app, int seconds) {
    app.Restart([&] { app.clock->utc += std::chrono::seconds{seconds}; });
}

TEST(Energy, ComesBackWhileTheGameIsClosed) {
    struct Case {
        int spent;
        int secondsAway;
        int energy;
        int cooldown;
    };
    // With 3 spent, 2 are left; 1000 seconds away give one more and 100 seconds towards the next,
    // hence 3 and a cooldown of 800. Spending 6 is refused as a whole and leaves all 5.
    const std::vector<Case> cases{
        {0, 5000, 5, 900}, {1, 899, 4, 1},      {1, 1850, 5, 900}, {3, 1000, 3, 800},
        {5, 2700, 3, 900}, {2, -1000, 3, 1000}, {6, 10, 5, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spent << " spent, away for " << c.secondsAway);
        TestApp app{WithEnergy()};
        EXPECT_EQ(Energy().ReduceEnergy(c.spent), c.spent <= 5);
        ComeBackAfter(app, c.secondsAway);
        EXPECT_EQ(Energy().CurrentEnergy(), c.energy);
        EXPECT_EQ(Energy().NextEnergyCooldown(), c.cooldown);
    }
}

TEST(Energy, CountsDownWhilePlayingAndAnnouncesEachChange) {
    TestApp app{WithEnergy()};
    std::vector<int> amounts;
    const auto listening = Broadcast<int>::Subscribe("energy_changed", [&](int amount) { amounts.push_back(amount); });
    Energy().ReduceEnergy(1);
    EXPECT_EQ(Energy().GetNextEnergyCooldownFormatted(), "15m0s");

    ASSERT_TRUE(app.WaitUntil([] { return Energy().NextEnergyCooldown() == 1; }, 900));
    EXPECT_THAT(amounts, testing::ElementsAre(4));
    app.Wait(1.1);
    EXPECT_THAT(amounts, testing::ElementsAre(4, 5));
    EXPECT_EQ(Energy().GetNextEnergyCooldownFormatted(), "Full");
}

TEST(Energy, InfiniteTimeAddsUpAndOutlastsARestart) {
    TestApp app{WithEnergy()};
    Energy().ReduceEnergy(4);
    Energy().AddInfiniteEnergyTime(3600);
    Energy().AddInfiniteEnergyTime(3600);

    // One second of the two hours is left, and in it even a spend of 9 passes.
    ComeBackAfter(app, 7199);
    EXPECT_TRUE(Energy().ReduceEnergy(9));
    EXPECT_EQ(Energy().GetCurrentEnergyFormatted(), "∞");
    EXPECT_EQ(Energy().GetNextEnergyCooldownFormatted(), "0m1s");

    // The spend of 9 cost nothing, and the 7200 seconds away refilled the single unit left up to
    // the cap.
    ComeBackAfter(app, 1);
    EXPECT_EQ(Energy().GetCurrentEnergyFormatted(), "5");
}

} // namespace
} // namespace Tests
