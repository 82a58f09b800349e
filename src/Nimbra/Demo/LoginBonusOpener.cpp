/*
 * Keeps a login bonus cycle in the preferences as a start time and a bit mask of claimed days.
 * `Open` reads the cycle, stores it and hands it to the popup, whose claim callback leads to
 * `Grant`, which marks the day and stores the cycle again. `SkipADay` shifts the start and opens
 * the popup anew.
 */
#include "Nimbra/Demo/LoginBonusOpener.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/Storage/Preferences.h"
#include "Nimbra/UI/Common/Popup/LoginBonusPopup.h"
#include "Nimbra/UI/UIManager/UIManager.h"

#include <fmt/core.h>

namespace Nimbra {

using namespace Engine;

namespace {

const ComponentType<LoginBonusOpener> LoginBonusOpenerType;

constexpr std::string_view StartKey = "demo_login_start";
constexpr std::string_view ClaimsKey = "demo_login_claims"; ///< A bit for each day.
constexpr std::int64_t SecondsPerDay = 86400;

/// The stored cycle, or a new one when that is over.
LoginBonus CurrentCycle() {
    const Preferences& stored = Preferences::Current();
    LoginBonus cycle = LoginBonusHelper::GetNewLoginBonus();
    std::vector<bool>& claim = *cycle.claim;
    const int start = stored.GetInt(StartKey);
    // With seven days, 0 to 6 are within the cycle; a negative day or day 7 yields the new one.
    if (const int today = LoginBonusHelper::GetLoginBonusDay(start); today < 0 || today >= std::ssize(claim))
        return cycle;
    cycle.startTime = start;
    // Claims of 5, binary 101, mark days 0 and 2.
    for (std::size_t day = 0; day < claim.size(); ++day)
        claim[day] = (stored.GetInt(ClaimsKey) >> day & 1) != 0;
    return cycle;
}

void Store(const LoginBonus& cycle) {
    int claims = 0;
    for (std::size_t day = 0; day < cycle.claim->size(); ++day)
        claims |= (*cycle.claim)[day] ? 1 << day : 0;
    Preferences::Current().SetInt(StartKey, cycle.startTime);
    Preferences::Current().SetInt(ClaimsKey, claims);
}

} // namespace

void LoginBonusOpener::Describe(Schema<LoginBonusOpener>& schema) {
    schema.Field("rewards", &LoginBonusOpener::rewards)
        .Handler("Open", &LoginBonusOpener::Open)
        .Handler("SkipADay", &LoginBonusOpener::SkipADay);
}

void LoginBonusOpener::Open() {
    const LoginBonus cycle = CurrentCycle();
    // A new cycle must be stored now, or the next opening would start another.
    Store(cycle);
    LoginBonusPopupParam param;
    param.loginBonus = cycle;
    param.rewards = rewards;
    param.ClaimFn = [opener = Handle{this}, cycle](int day, float multiplier) {
        opener->Grant(cycle, day, multiplier);
    };
    UIManager::OpenWindow(WindowType::LoginBonusPopup, param);
}

void LoginBonusOpener::SkipADay() {
    LoginBonus cycle = CurrentCycle();
    // The 64-bit constant widens the subtraction, so it cannot overflow an int before it is
    // saturated.
    cycle.startTime = Saturate(cycle.startTime - SecondsPerDay);
    Store(cycle);
    Open();
}

void LoginBonusOpener::Grant(const LoginBonus& cycle, int day, float multiplier) const {
    const auto index = static_cast<std::size_t>(day);
    // Throws for a day without a reward, before anything is marked or stored.
    const float amount = static_cast<float>(rewards.at(index).amount) * multiplier;
    cycle.claim->at(index) = true;
    Store(cycle);
    UIManager::ShowSystemMessage(fmt::format("Day {0} claimed: x{1}", day + 1, amount));
}

} // namespace Nimbra
