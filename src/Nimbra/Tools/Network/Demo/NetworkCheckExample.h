#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Shows the device's raw network state: as the colour of its first child's image and the text of its second child.
class NetworkCheckExample : public Engine::Component {
public:
    static void Describe(Engine::Schema<NetworkCheckExample>& schema);

    void UI_Check();

private:
    void OnUpdate() override;
};

} // namespace Nimbra
