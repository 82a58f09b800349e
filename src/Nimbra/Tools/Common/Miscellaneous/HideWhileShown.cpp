/*
 * Remembers on enabling whether the target was on, and restores it on disabling only in that case.
 */
#include "Nimbra/Tools/Common/Miscellaneous/HideWhileShown.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Object.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<HideWhileShown> HideWhileShownType;
}

void HideWhileShown::Describe(Schema<HideWhileShown>& schema) {
    schema.Field("target", &HideWhileShown::target);
}

void HideWhileShown::OnEnable() {
    // Read before switching off; a missing target counts as not shown.
    wasShown = target && target->IsActive();
    if (wasShown)
        target->SetActive(false);
}

void HideWhileShown::OnDisable() {
    // The target may have been destroyed in the meantime.
    if (wasShown && target)
        target->SetActive(true);
    wasShown = false;
}

} // namespace Nimbra
