#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Shows the memory counters that this machine has on the debug overlay.
class MemoryUsageDisplay : public Engine::Component {
public:
    const std::string& StatsText() const { return _statsText; }

private:
    void OnEnable() override;
    void OnUpdate() override;

    std::string _statsText;
};

} // namespace Nimbra
