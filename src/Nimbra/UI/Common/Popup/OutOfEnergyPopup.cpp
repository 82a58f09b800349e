/*
 * Refresh copies the energy system's count and formatted cooldown into the labels, on opening and
 * again on every update, so the countdown runs without any change event.
 */
#include "Nimbra/UI/Common/Popup/OutOfEnergyPopup.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Text.h"
#include "Nimbra/UI/Common/Utils/EnergySystem.h"
#include "Nimbra/UI/UIManager/UIManager.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<OutOfEnergyPopup> OutOfEnergyPopupType;
}

void OutOfEnergyPopup::Describe(Schema<OutOfEnergyPopup>& schema) {
    schema.Field("cooldownTxt", &OutOfEnergyPopup::cooldownTxt)
        .Field("amtText", &OutOfEnergyPopup::amtText)
        .Handler("UI_OnClickOK", &OutOfEnergyPopup::UI_OnClickOK);
}

void OutOfEnergyPopup::UI_OnClickOK() {
    UIManager::CloseWindow(WindowType::OutOfEnergyPopup);
}

// Both labels must be assigned and the energy system must exist for as long as the popup updates,
// as none of them is checked.
void OutOfEnergyPopup::Refresh() {
    const auto energy = EnergySystem::Instance();
    cooldownTxt->SetText(energy->GetNextEnergyCooldownFormatted());
    amtText->SetText(std::to_string(energy->CurrentEnergy()));
}

} // namespace Nimbra
