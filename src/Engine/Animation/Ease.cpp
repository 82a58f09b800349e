#include "Engine/Animation/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// Four parabolas that end on the floor, each a quarter as high as the next.
float Bounce(float t) {
    const float x = (1 - t) * 2.75F;
    const auto arc = [x](float peak, float height) { return height - (x - peak) * (x - peak); };
    return std::max({arc(0, 1), arc(1.5F, 0.25F), arc(2.25F, 0.0625F), arc(2.625F, 0.015625F)});
}

/// The "in" form of each family; the other two are mirrored from it.
constexpr std::array<float (*)(float), 7> Curves{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * (2.70158F * t - 1.70158F); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 20 * Pi / 3); },
    Bounce,
};

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear)
        return std::clamp(t, 0.0F, 1.0F);
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = Curves.at(index / 3);
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace Engine
