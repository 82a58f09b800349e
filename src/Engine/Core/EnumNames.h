#pragma once

#include <array>
#include <string_view>

namespace Engine {

/// An enumeration becomes usable in scene data and in the log through a function beside it:
///
///     constexpr auto NamesOf(Side) { return Engine::NamesInOrder<Side>("Left", "Right"); }
///
/// One whose values have gaps returns `std::to_array<Engine::EnumName<Side>>({{Side::Left, "Left"}, ...})`.
template <class Enum>
struct EnumName {
    Enum value;
    std::string_view name;
};

template <class Enum, class... Names>
constexpr auto NamesInOrder(Names... names) {
    int next = 0;
    return std::array{EnumName<Enum>{static_cast<Enum>(next++), names}...};
}

/// Empty for a value that has no name.
template <class Enum>
constexpr std::string_view NameOf(Enum value) {
    for (const auto& entry : NamesOf(value)) {
        if (entry.value == value)
            return entry.name;
    }
    return {};
}

} // namespace Engine
