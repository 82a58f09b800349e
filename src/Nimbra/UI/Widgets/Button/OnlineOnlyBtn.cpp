/*
 * Keeps a button, its grey look and an icon in step with the connection, touching them on an
 * update only when the state has changed.
 */
#include "Nimbra/UI/Widgets/Button/OnlineOnlyBtn.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Network/ConnectionManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<OnlineOnlyBtn> OnlineOnlyBtnType;
}

void OnlineOnlyBtn::Describe(Engine::Schema<OnlineOnlyBtn>& schema) {
    schema.Field("greyHelper", &OnlineOnlyBtn::greyHelper)
        .Field("onlineBtn", &OnlineOnlyBtn::onlineBtn)
        .Field("noWifiIcon", &OnlineOnlyBtn::noWifiIcon);
}

void OnlineOnlyBtn::OnEnable() {
    // Applied without comparing: `isOnline` starts false, so an offline device would look
    // unchanged and the widgets would never be set.
    Refresh();
}

void OnlineOnlyBtn::OnUpdate() {
    if (ConnectionManager::Instance()->IsConnected() != isOnline)
        Refresh();
}

void OnlineOnlyBtn::Refresh() {
    isOnline = ConnectionManager::Instance()->IsConnected();
    onlineBtn->SetInteractable(isOnline);
    greyHelper->SetGreyOut(!isOnline, 1);
    noWifiIcon->SetActive(!isOnline);
}

} // namespace Nimbra
