#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Signal.h"

#include <string>

namespace Engine {

class Object;

template <class T>
class Schema;

/// A piece of behaviour on an object. To place one in scene data, register it in its source file with a
/// `ComponentType`. Any step below may create, move, switch or destroy any object, its own included.
class Component : public Entity {
public:
    /// Not yet set in the constructor.
    Object& Owner() const { return *owner; }

    /// Tells components of one type on one object apart in scene data. Mostly empty.
    const std::string& SceneLabel() const { return sceneLabel; }

    /// The component's own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from `OnEnable` to `OnDisable`: switched on, and its object active in the hierarchy.
    bool IsRunning() const { return running; }

    /// Runs the routine's first stretch now. It stops when this object is deactivated or destroyed; on an inactive
    /// object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Keeps a subscription until the component is next disabled. From then on its listener is not called, not even
    /// by an event under way.
    void WhileEnabled(Subscription subscription) { enabledSubscriptions.push_back(std::move(subscription)); }
    /// Keeps a subscription until the component is destroyed.
    void WhileAlive(Subscription subscription) { aliveSubscriptions.push_back(std::move(subscription)); }

protected:
    /// The object has joined the scene, or it or an ancestor has got another parent. It comes before `OnCreate`,
    /// parents first, on inactive objects too, and may add components but not change the tree.
    virtual void OnPlaced() {}
    /// Once, when the object is first active in the hierarchy. All fields from scene data are set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that has been created.
    virtual void OnDestroy() {}

    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    /// The application is about to destroy the scene for good.
    virtual void OnQuit() {}
    /// The object's world placement has changed since it was last read. Only make a note here.
    virtual void OnMoved() {}

private:
    friend class Object;
    friend class Scene;
    friend class Blueprint;

    /// Every frame while running. A component that does not override it is never called again and costs nothing.
    virtual void OnUpdate() { updates = false; }

    void CreateIfDue();
    void EnableIfDue();
    void DisableIfDue();
    void TearDown();
    void Run(void (Component::*step)());

    Object* owner = nullptr;
    std::vector<RoutineHandle> routines;
    std::vector<Subscription> enabledSubscriptions;
    std::vector<Subscription> aliveSubscriptions;
    std::string sceneLabel;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool tornDown = false;
    bool updates = true;
    bool listed = false; ///< In the scene's list of components to start and update.
};

} // namespace Engine
