#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// The testers' two buttons for tokens.
class DressDebug : public Engine::Component {
public:
    static void Describe(Engine::Schema<DressDebug>& schema);

    void Give10kToken();
    void RemoveToken();
};

} // namespace Nimbra
