/*
 * Rewrites the label from the authentication service on every update, so a later sign-in shows
 * without any event. textLabel must be assigned, as it is not checked.
 */
#include "Nimbra/Tools/Integrations/Widget/DisplayPlayerId.h"

#include "Engine/Scene/ComponentType.h"
#include "Services/Authentication.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<DisplayPlayerId> DisplayPlayerIdType;
}

void DisplayPlayerId::Describe(Engine::Schema<DisplayPlayerId>& schema) {
    schema.Field("textLabel", &DisplayPlayerId::textLabel);
}

void DisplayPlayerId::OnUpdate() {
    textLabel->SetText("PlayerID: " + Engine::Provided<Services::Authentication>().PlayerId());
}

} // namespace Nimbra
