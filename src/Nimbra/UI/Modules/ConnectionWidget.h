#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Shows a panel while the device is offline.
class ConnectionWidget : public Engine::Component {
public:
    static void Describe(Engine::Schema<ConnectionWidget>& schema);

private:
    void OnStart() override;

    Engine::Handle<Engine::Object> panel;
};

} // namespace Nimbra
