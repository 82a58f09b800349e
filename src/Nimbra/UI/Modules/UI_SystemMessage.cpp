#include "Nimbra/UI/Modules/UI_SystemMessage.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<UI_SystemMessage> SystemMessageType;
}

void UI_SystemMessage::Describe(Engine::Schema<UI_SystemMessage>& schema) {
    schema.Field("messageText", &UI_SystemMessage::messageText).Handler("OnFinished", &UI_SystemMessage::OnFinished);
}

void UI_SystemMessage::ShowMessage(std::string message) {
    messageText->SetText(std::move(message));
    Owner().SetActive(true);
}

} // namespace Nimbra
