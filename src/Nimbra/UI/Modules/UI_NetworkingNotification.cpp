#include "Nimbra/UI/Modules/UI_NetworkingNotification.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Network/ConnectionManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<UI_NetworkingNotification> NetworkingNotificationType;
}

void UI_NetworkingNotification::Describe(Engine::Schema<UI_NetworkingNotification>& schema) {
    schema.Field("animator", &UI_NetworkingNotification::animator)
        .Handler("UI_OnClickOpenSetting", &UI_NetworkingNotification::UI_OnClickOpenSetting);
}

void UI_NetworkingNotification::Show() {
    animator->SetTrigger("show");
}

void UI_NetworkingNotification::UI_OnClickOpenSetting() {
    ConnectionManager::Instance()->JumpToNetworkSetting();
}

} // namespace Nimbra
