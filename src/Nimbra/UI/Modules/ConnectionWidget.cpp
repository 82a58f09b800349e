/*
 * Shows the panel while ConnectionManager reports no connection, going by the current state at the
 * start and by broadcasts afterwards.
 */
#include "Nimbra/UI/Modules/ConnectionWidget.h"

#include "Engine/Core/Broadcast.h"
#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Network/ConnectionManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<ConnectionWidget> ConnectionWidgetType;
}

void ConnectionWidget::Describe(Engine::Schema<ConnectionWidget>& schema) {
    schema.Field("panel", &ConnectionWidget::panel);
}

void ConnectionWidget::OnStart() {
    const auto follow = [this](bool connected) { panel->SetActive(!connected); };
    WhileAlive(Engine::Broadcast<bool>::Subscribe(ConnectionManager::ChangedTag, follow));
    // Broadcasts tell of changes, so the state at the start has to be asked for.
    follow(ConnectionManager::Instance()->IsConnected());
}

} // namespace Nimbra
