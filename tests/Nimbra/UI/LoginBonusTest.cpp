/*
 * Opens one login bonus popup again and again at different moments around a cycle of seven days,
 * and checks which day it counts, whether it lets that day be claimed and what its panel shows.
 * Days turn at local midnight, not 24 hours after the start.
 */
#include "Nimbra/UI/Common/Popup/LoginBonusPopup.h"
#include "Support/TestApp.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace Engine;
using namespace Nimbra;
using namespace std::chrono_literals;

TEST(LoginBonus, OffersEachLocalDayOfItsCycleOnce) {
    struct Case {
        std::chrono::seconds later;
        int day;
        bool offered;
    };
    // One minute after 23:59 is already day 1, and 25 hours after it is 00:59 of day 2, which is
    // marked as claimed below. Days 7 and -1 lie outside the cycle.
    const std::vector<Case> cases{
        {0s, 0, true},     {59s, 0, true},           {1min, 1, true},
        {25h, 2, false},   {6 * 24h + 59s, 6, true}, {6 * 24h + 1min, 7, false},
        {-24h, -1, false},
    };
    TestApp app;
    app.clock->offset = 14h + 59min; // It is 23:59.
    const auto start = app.clock->utc;
    auto& popup = app.Spawn(R"({"template": "Common/LoginBonusPopup"})").Require<LoginBonusPopup>();
    const auto shows = [&](std::string_view path) { return popup.Owner().Find(path)->IsActive(); };

    LoginBonusPopupParam param;
    param.loginBonus = LoginBonusHelper::GetNewLoginBonus();
    param.loginBonus.claim->at(2) = true;
    for (int day = 0; day < 7; ++day)
        param.rewards.push_back({day});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.later.count());
        std::vector<int> claimed;
        // Set anew in each turn, as it refers to that turn's list. It marks no day as claimed, so
        // day 0 is offered in both of the first cases.
        param.ClaimFn = [&](int day, float) { claimed.push_back(day); };
        app.clock->utc = start + c.later;
        popup.OnOpenWindow(&param);
        popup.OnClickClaim();

        EXPECT_EQ(LoginBonusHelper::GetLoginBonusDay(param.loginBonus.startTime), c.day);
        EXPECT_EQ(claimed, std::vector<int>(c.offered ? 1 : 0, c.day));
        EXPECT_EQ(shows("Panel/Buttons/Claim"), c.offered);
        EXPECT_EQ(shows("Panel/Close"), !c.offered);
        EXPECT_EQ(shows("Panel/Early/Day3/Today"), c.day == 2);
        EXPECT_TRUE(shows("Panel/Early/Day3/Claimed"));
    }
}

} // namespace
} // namespace Tests
