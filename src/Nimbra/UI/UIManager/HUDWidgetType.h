#pragma once

#include "Engine/Core/EnumNames.h"

#include <cstdint>

namespace Nimbra {

/// Names every widget of the HUD.
enum class HUDWidgetType : std::uint8_t {
    None = 0,
    DemoMenu = 1,
    HiddenObjectProgression = 20,
    HiddenObjectFoundEffect = 21,
    HiddenObjectTopMenu = 22,
    HiddenObjectLevelHUDContainer = 23,
    HiddenObjectPowerUpWidget = 24
};

constexpr auto NamesOf(HUDWidgetType) {
    using enum HUDWidgetType;
    return std::to_array<Engine::EnumName<HUDWidgetType>>({
        {None, "None"},
        {DemoMenu, "DemoMenu"},
        {HiddenObjectProgression, "HiddenObjectProgression"},
        {HiddenObjectFoundEffect, "HiddenObjectFoundEffect"},
        {HiddenObjectTopMenu, "HiddenObjectTopMenu"},
        {HiddenObjectLevelHUDContainer, "HiddenObjectLevelHUDContainer"},
        {HiddenObjectPowerUpWidget, "HiddenObjectPowerUpWidget"},
    });
}

} // namespace Nimbra
