/*
 * Shows energy and cooldown texts taken from EnergySystem. Refresh rewrites both; it runs on
 * enabling, on an EnergyChanged broadcast and whenever the counter polled in OnUpdate comes due.
 */
#include "Nimbra/UI/Common/Widget/UI_EnergySlot.h"

#include "Engine/Core/Broadcast.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Text.h"
#include "Nimbra/UI/Common/Utils/EnergySystem.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<UI_EnergySlot> UI_EnergySlotType;
}

void UI_EnergySlot::Describe(Schema<UI_EnergySlot>& schema) {
    schema.Field("cooldownTxt", &UI_EnergySlot::cooldownTxt).Field("currentAmtTxt", &UI_EnergySlot::currentAmtTxt);
}

void UI_EnergySlot::OnEnable() {
    WhileEnabled(Broadcast<int>::Subscribe(EnergySystem::EnergyChanged, [this](int amt) { OnEnergyChanged(amt); }));
    // The subscription lasts only while enabled, so changes made before this point have to be
    // fetched here.
    Refresh();
}

void UI_EnergySlot::OnUpdate() {
    // The countdown goes on between energy changes, hence the polling.
    if (_accumulatedWaitTime.Advance())
        Refresh();
}

void UI_EnergySlot::Refresh() {
    const auto energy = EnergySystem::Instance();
    currentAmtTxt->SetText(energy->GetCurrentEnergyFormatted());
    cooldownTxt->SetText(energy->GetNextEnergyCooldownFormatted());
}

} // namespace Nimbra
