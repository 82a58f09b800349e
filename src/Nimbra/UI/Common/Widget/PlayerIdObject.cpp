/*
 * Puts the signed-in player's id into a text on enabling, and copies it to the clipboard when the
 * OnClickCopy handler runs. Both paths ask Services::Authentication afresh and do nothing while
 * nobody is signed in.
 */
#include "Nimbra/UI/Common/Widget/PlayerIdObject.h"

#include "Engine/Platform/Device.h"
#include "Engine/Scene/ComponentType.h"
#include "Nimbra/UI/UIManager/UIManager.h"
#include "Services/Authentication.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<PlayerIdObject> PlayerIdObjectType;
}

void PlayerIdObject::Describe(Schema<PlayerIdObject>& schema) {
    schema.Field("idText", &PlayerIdObject::idText).Handler("OnClickCopy", &PlayerIdObject::OnClickCopy);
}

void PlayerIdObject::OnClickCopy() {
    if (const auto& player = Provided<Services::Authentication>(); player.IsSignedIn()) {
        Device::Current().SetClipboard(player.PlayerId());
        UIManager::ShowSystemMessage("Copied to clipboard.");
    }
}

// While signed out, the text keeps what it held before.
void PlayerIdObject::OnEnable() {
    if (const auto& player = Provided<Services::Authentication>(); player.IsSignedIn())
        idText->SetText(player.PlayerId());
}

} // namespace Nimbra
