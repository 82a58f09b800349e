#pragma once

#include "Engine/Core/EnumNames.h"

namespace Engine {

/// After `Linear` they come in threes, which `Eased` relies on.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce
};

constexpr auto NamesOf(Ease) {
    return NamesInOrder<Ease>("Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InCubic",
                              "OutCubic", "InOutCubic", "InExpo", "OutExpo", "InOutExpo", "InBack", "OutBack",
                              "InOutBack", "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
                              "InOutBounce");
}

/// How far a motion has come when the fraction `t` of its time has passed. Exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

} // namespace Engine
