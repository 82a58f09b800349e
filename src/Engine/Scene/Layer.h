/*
 * Defines the layers and finds one by its exact name, upper and lower case included; an unknown
 * name gives an empty optional.
 */
#pragma once

#include "Engine/Core/EnumNames.h"

#include <optional>

namespace Engine {

/// Says which cameras see an object.
enum class Layer { Default, UI };

constexpr auto NamesOf(Layer) {
    return NamesInOrder<Layer>("Default", "UI");
}

constexpr std::optional<Layer> LayerNamed(std::string_view name) {
    for (const auto& entry : NamesOf(Layer{})) {
        if (entry.name == name)
            return entry.value;
    }
    return {};
}

} // namespace Engine
