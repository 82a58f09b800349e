/*
 * Wraps a callback in a small routine that waits once and then calls it, and returns the handle of
 * that routine.
 */
#include "Nimbra/Tools/Common/Helper/DeferredCallHelper.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {

const ComponentType<DeferredCallHelper> DeferredCallHelperType;

// Both parameters are taken by value because the coroutine outlives the call that created it.
template <class Awaited>
Routine CallAfter(Awaited wait, std::function<void()> callback) {
    co_await wait;
    callback();
}

} // namespace

RoutineHandle DeferredCallHelper::WaitForEndOfFrame(std::function<void()> callback) {
    return StartRoutine(CallAfter(EndOfFrame{}, std::move(callback)));
}

RoutineHandle DeferredCallHelper::PerformWithDelay(float delay, std::function<void()> callback) {
    return StartRoutine(CallAfter(Seconds{delay}, std::move(callback)));
}

} // namespace Nimbra
