#pragma once

#include "Engine/Assets/Asset.h"

#include <vector>

namespace Engine {
class Sprite;
template <class T>
class Schema;
} // namespace Engine

namespace Nimbra {

/// One cycle of daily rewards. Whoever opens the popup stores it.
struct LoginBonus {
    int startTime = 0; ///< The local midnight that begins it, in local-clock seconds since 1970.
    /// Whether each day has been claimed. All copies of the record share it.
    std::shared_ptr<std::vector<bool>> claim = std::make_shared<std::vector<bool>>();
};

struct LoginBonusReward {
    static void Describe(Engine::Schema<LoginBonusReward>& schema);

    int index = 0; ///< The day of the cycle, from 0.
    Engine::Asset<Engine::Sprite> sprite;
    int amount = 0;
};

/// The calendar of the login bonus, on the device's local clock.
namespace LoginBonusHelper {

int GetLocalTimeNow();
/// 0 on a cycle's first day, and negative before it.
int GetLoginBonusDay(int startTimeUnix);
/// Whether today lies within the cycle and is still unclaimed.
bool CanClaimLoginBonus(const LoginBonus& loginBonus);
/// Seven unclaimed days, of which today is the first.
LoginBonus GetNewLoginBonus();

} // namespace LoginBonusHelper

} // namespace Nimbra
