#include "Baker/Wardrobe/Variables.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Baker {
namespace {

/// How far the red, green and blue of a shade move towards black or white, in 255ths. Shadows lose the least red,
/// which keeps skin and pale cloth from turning grey.
constexpr int Darkening = 0x304a42;
constexpr int Lightening = 0x403c38;

int ParseColour(const std::string& colour) {
    if (colour.size() != 7 || colour[0] != '#' ||
        colour.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw std::runtime_error(fmt::format("\"{}\" is not a colour like #ff8800", colour));
    return std::stoi(colour.substr(1), nullptr, 16);
}

std::string Mix(int colour, int level, int amounts) {
    const auto channel = [&](int shift) {
        const int value = (colour >> shift) & 255;
        return value + (level - value) * ((amounts >> shift) & 255) / 255;
    };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(16), channel(8), channel(0));
}

} // namespace

void Variables::SetColour(const std::string& name, const std::string& colour) {
    const int value = ParseColour(colour);
    Set(name, colour);
    Set(name + "-dark", Mix(value, 0, Darkening));
    Set(name + "-light", Mix(value, 255, Lightening));
}

std::string Variables::Expand(std::string text) const {
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        const std::size_t end = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", at + 1);
        const std::string name = text.substr(at + 1, end - at - 1);
        const auto found = values.find(name);
        if (found == values.end())
            throw std::runtime_error(fmt::format("\"{}\" is not given", name));
        text.replace(at, name.size() + 1, found->second);
        at += found->second.size();
    }
    return text;
}

} // namespace Baker
