/*
 * Reads the UTC clock and measures distances between timestamps, clamping to the int range.
 */
#include "Nimbra/Tools/Common/Miscellaneous/Epoch.h"

#include "Engine/Core/Math.h"
#include "Nimbra/Tools/Common/Extension/ZorvExtension.h"

#include <cstdlib>

namespace Nimbra::Epoch {

int Current() {
    return ZorvExtension::GetUnixTimeSec(Engine::WallClock::Current().Utc());
}

int SecondsElapsed(int t1) {
    return SecondsElapsed(Current(), t1);
}

int SecondsElapsed(int t1, int t2) {
    // Subtracting in 64 bits avoids overflow: 2000000000 and -2000000000 lie 4000000000 apart,
    // which is clamped to 2147483647.
    return Engine::Saturate(std::abs(std::int64_t{t1} - t2));
}

} // namespace Nimbra::Epoch
