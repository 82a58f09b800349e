#pragma once

#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"

namespace Nimbra {

/// Runs callbacks later. Plain objects, which cannot run routines of their own, also start theirs here.
class DeferredCallHelper : public SceneSingletonBase<DeferredCallHelper> {
public:
    /// Runs `callback` when this frame has been drawn.
    Engine::RoutineHandle WaitForEndOfFrame(std::function<void()> callback);
    /// Runs `callback` after `delay` seconds of game time, and never within this frame.
    Engine::RoutineHandle PerformWithDelay(float delay, std::function<void()> callback);
};

} // namespace Nimbra
