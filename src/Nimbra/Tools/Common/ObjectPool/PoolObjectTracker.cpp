/*
 * Logs an error naming the destroyed object, unless OnQuit has already set the flag that marks the
 * normal teardown.
 */
#include "Nimbra/Tools/Common/ObjectPool/PoolObjectTracker.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<PoolObjectTracker> PoolObjectTrackerType;
}

void PoolObjectTracker::OnDestroy() {
    if (!_isShuttingDown)
        Engine::Log::Error("ERROR: Pool object should not be destroyed, name =>{0}", Owner().Name());
}

} // namespace Nimbra
