/*
 * Turns loosely typed values, dates and Decimal numbers into the plain types used elsewhere.
 * ConvertObjectsToStrings sends each element through TextOf, which handles Decimal itself and
 * leaves the other types to a compile-time chain of casts.
 */
#include "Nimbra/Tools/Common/Extension/ZorvExtension.h"

#include "Engine/Core/Math.h"

#include <fmt/core.h>

#include <cmath>

namespace Nimbra::ZorvExtension {

namespace {

// Tries the listed types one after another. std::any_cast matches the exact type only, so an
// unsigned or a short falls through to the empty text instead of being converted.
template <class First, class... Others>
std::string TextAs(const std::any& object) {
    if (const auto* value = std::any_cast<First>(&object))
        return fmt::format("{0}", *value);
    if constexpr (sizeof...(Others) > 0)
        return TextAs<Others...>(object);
    return {};
}

std::string TextOf(const std::any& object) {
    if (const auto* decimal = std::any_cast<Decimal>(&object))
        return DecimalToString(*decimal);
    return TextAs<std::string, std::string_view, const char*, bool, int, std::int64_t, float, double>(object);
}

} // namespace

int GetUnixTimeSec(Engine::DateTime dateTime) {
    // Saturate clamps a count that does not fit an int instead of letting it wrap.
    return Engine::Saturate(std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count());
}

void SetAlpha(Engine::Fadable& image, float alpha) {
    image.SetAlpha(alpha);
}

std::vector<std::string> ConvertObjectsToStrings(std::span<const std::any> objects) {
    std::vector<std::string> texts(objects.size());
    std::ranges::transform(objects, texts.begin(), TextOf);
    return texts;
}

float DecimalToFloat(Decimal value) {
    return static_cast<float>(DecimalToDouble(value));
}

double DecimalToDouble(Decimal value) {
    return static_cast<double>(value.digits) / std::pow(10.0, value.scale);
}

std::string DecimalToString(Decimal value) {
    const int signLength = value.digits < 0 ? 1 : 0;
    // The padding guarantees a digit before the point: {-5, 2} gets width 4, so "-005" becomes
    // "-0.05".
    std::string text = fmt::format("{0:0{1}}", value.digits, signLength + 1 + value.scale);
    if (value.scale > 0)
        text.insert(text.size() - value.scale, 1, '.');
    return text;
}

} // namespace Nimbra::ZorvExtension
