/*
 * Counts down in a routine from each enabling and then deactivates the object.
 */
#include "Nimbra/Tools/Common/Miscellaneous/AutoHide.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<AutoHide> AutoHideType;
}

void AutoHide::Describe(Schema<AutoHide>& schema) {
    schema.Field("delay", &AutoHide::delay).Field("onDisableKeepActivation", &AutoHide::onDisableKeepActivation);
}

void AutoHide::OnDisable() {
    // A countdown left running could hide the object too early after it is enabled again.
    StopAllRoutines();
    if (!onDisableKeepActivation)
        Owner().SetActive(false);
}

Routine AutoHide::HideLater() {
    co_await Seconds{delay};
    Owner().SetActive(false);
}

} // namespace Nimbra
