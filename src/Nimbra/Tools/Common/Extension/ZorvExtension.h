#pragma once

#include "Engine/Animation/Fadable.h"
#include "Engine/Platform/WallClock.h"

#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// Small conversions.
namespace Nimbra::ZorvExtension {

/// An exact decimal number: {1250, 2} is 12.50.
struct Decimal {
    std::int64_t digits = 0;
    std::uint8_t scale = 0; ///< How many of the digits follow the point.
};

/// Whole seconds since 1970 on the date's own clock, so a local date gives local seconds. They stop in 2038.
int GetUnixTimeSec(Engine::DateTime dateTime);

void SetAlpha(Engine::Fadable& image, float alpha);

/// Texts, truth values and numbers have a text form; anything else gives the empty text.
std::vector<std::string> ConvertObjectsToStrings(std::span<const std::any> objects);

float DecimalToFloat(Decimal value);
double DecimalToDouble(Decimal value);
/// With a point, whatever the locale.
std::string DecimalToString(Decimal value);

} // namespace Nimbra::ZorvExtension
