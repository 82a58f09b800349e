#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Reports a pooled object that is destroyed while the application is running.
class PoolObjectTracker : public Engine::Component {
private:
    void OnQuit() override { _isShuttingDown = true; }
    void OnDestroy() override;

    bool _isShuttingDown = false;
};

} // namespace Nimbra
