/*
 * Moves a component through its life. Each of the `IfDue` steps compares the flags with what the
 * switch and the object ask for and does nothing when they agree, so it can be called again
 * without harm. The flags change before the hook runs, because a hook may switch or destroy things
 * and lead back here.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Guard.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) == value)
        return;
    DisableIfDue();
    CreateIfDue();
    EnableIfDue();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner->IsActiveInHierarchy()) {
        if (!owner->IsBeingDestroyed())
            Log::Warning("{0}: a routine cannot start on an inactive object", owner->Path());
        return {};
    }
    // Drops finished routines, so the list does not grow with every start.
    std::erase_if(routines, std::not_fn(&RoutineHandle::IsRunning));
    RoutineHandle handle;
    Scheduler::Current().Start(std::move(routine), *owner,
                               [&](RoutineHandle made) { handle = routines.emplace_back(std::move(made)); });
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : routines)
        routine.Stop();
    routines.clear();
}

void Component::CreateIfDue() {
    if (created || tornDown || !owner->IsActiveInHierarchy())
        return;
    created = true;
    Run(&Component::OnCreate);
}

void Component::EnableIfDue() {
    if (running || !created || tornDown || !enabled || !owner->IsActiveInHierarchy())
        return;
    running = true;
    Scene::Current().Enlist(*this);
    Run(&Component::OnEnable);
}

void Component::DisableIfDue() {
    if (!running || (enabled && owner->IsActiveInHierarchy()))
        return;
    running = false;
    // Destroyed, not disconnected, so that not even an event under way reaches a listener that is no longer due.
    enabledSubscriptions.clear();
    Run(&Component::OnDisable);
}

void Component::TearDown() {
    // Comes before `tornDown` is set, so that `OnDisable` precedes `OnDestroy`.
    DisableIfDue();
    if (std::exchange(tornDown, true))
        return;
    if (created)
        Run(&Component::OnDestroy);
    // Cleared here too, since `OnDisable` or `OnDestroy` may have added more.
    enabledSubscriptions.clear();
    aliveSubscriptions.clear();
}

void Component::Run(void (Component::*step)()) {
    Guard(*owner, [this, step] { (this->*step)(); });
}

} // namespace Engine
