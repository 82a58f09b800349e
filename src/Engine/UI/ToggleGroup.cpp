/*
 * Lists the toggles that join and, when one is chosen, switches the others off through their own
 * `SetIsOn`.
 */
#include "Engine/UI/ToggleGroup.h"

#include "Engine/Core/Guard.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Toggle.h"

namespace Engine {

namespace {
const ComponentType<ToggleGroup> ToggleGroupType;
} // namespace

void ToggleGroup::Join(Toggle& toggle) {
    if (std::ranges::count(toggles, Handle{toggle}) == 0)
        toggles.emplace_back(toggle);
}

void ToggleGroup::SwitchOffAllBut(const Toggle& chosen) {
    // A listener may add a toggle, or choose another.
    for (const auto& toggle : std::vector{toggles}) {
        // `chosen` is asked each time, so the rest are left alone once a listener has switched it
        // off.
        if (toggle && toggle.Get() != &chosen && chosen.IsOn())
            Guard(toggle->Owner(), [&toggle] { toggle->SetIsOn(false); });
    }
}

} // namespace Engine
