#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Lowers A to Z, whatever the locale, and leaves every other byte alone.
inline std::string LowerCase(std::string_view text) {
    std::string lower{text};
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

} // namespace Engine
