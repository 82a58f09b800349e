/*
 * Works out which day of a reward cycle it is and whether that day can be claimed. Start times and
 * the present both come from the local clock, so their difference counts local days.
 */
#include "Nimbra/UI/Common/Utils/LoginBonusHelper.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Platform/WallClock.h"
#include "Engine/Scene/SceneFields.h"
#include "Nimbra/Tools/Common/Extension/ZorvExtension.h"

#include <cmath>

namespace Nimbra {

using namespace Engine;

void LoginBonusReward::Describe(Schema<LoginBonusReward>& schema) {
    schema.Field("index", &LoginBonusReward::index)
        .Field("sprite", &LoginBonusReward::sprite)
        .Field("amount", &LoginBonusReward::amount);
}

namespace LoginBonusHelper {

namespace {
constexpr float SecondsPerDay = 86400;
constexpr std::size_t CycleDays = 7;
} // namespace

int GetLocalTimeNow() {
    return ZorvExtension::GetUnixTimeSec(WallClock::Current().Local());
}

int GetLoginBonusDay(int startTimeUnix) {
    const auto seconds = static_cast<float>(std::int64_t{GetLocalTimeNow()} - startTimeUnix);
    // Floor rounds down below zero too: an hour before the start is about -0.04 and gives -1,
    // where a plain cast would give 0, the first day. 90000 seconds give 1.
    return static_cast<int>(std::floor(seconds / SecondsPerDay));
}

bool CanClaimLoginBonus(const LoginBonus& loginBonus) {
    const int day = GetLoginBonusDay(loginBonus.startTime);
    const std::vector<bool>& claim = *loginBonus.claim;
    // The range is tested before the index is used, so an empty list or a finished cycle yields
    // false.
    return day >= 0 && day < std::ssize(claim) && !claim[static_cast<std::size_t>(day)];
}

LoginBonus GetNewLoginBonus() {
    // Rounding down to midnight makes the day change at midnight, not at the hour the cycle was
    // created.
    const DateTime midnight = std::chrono::floor<std::chrono::days>(WallClock::Current().Local());
    return {ZorvExtension::GetUnixTimeSec(midnight), std::make_shared<std::vector<bool>>(CycleDays)};
}

} // namespace LoginBonusHelper

} // namespace Nimbra
