/*
 * Keeps a label on the current token count while the component is enabled. The event only says
 * that something changed: UpdateToken reads the number itself from DressingGameManager.
 */
#include "Nimbra/SubGame/Dressing/UI/Widget/DressTokenResourceUI.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/SubGame/Dressing/DressingGameManager.h"
#include "Nimbra/Tools/Common/EventBus/EventBus.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<DressTokenResourceUI> DressTokenResourceUIType;
}

void DressTokenResourceUI::Describe(Engine::Schema<DressTokenResourceUI>& schema) {
    schema.Field("tokenCountLabel", &DressTokenResourceUI::tokenCountLabel);
}

void DressTokenResourceUI::UpdateToken() {
    tokenCountLabel->SetText(std::to_string(DressingGameManager::Instance()->GetGachaTokenCount()));
}

void DressTokenResourceUI::OnEnable() {
    // Catches up with changes made while the component was disabled, when no event reached it.
    UpdateToken();
    EventBus::Instance().Subscribe(EventBusEventType::DRESSING_GACHA_TOKEN_UPDATED,
                                   {this, &DressTokenResourceUI::OnTokenCountUpdated});
}

void DressTokenResourceUI::OnDisable() {
    // This newly built listener matches the subscribed one because both name the same object and
    // method.
    EventBus::Instance().UnSubscribe(EventBusEventType::DRESSING_GACHA_TOKEN_UPDATED,
                                     {this, &DressTokenResourceUI::OnTokenCountUpdated});
}

} // namespace Nimbra
