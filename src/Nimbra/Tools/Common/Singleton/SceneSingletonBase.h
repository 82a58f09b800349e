#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Object.h"

#include <stdexcept>

namespace Nimbra {

/// Base of a manager that is placed in the scene. The first one created is the instance; a later one destroys its own
/// object.
template <class T>
class SceneSingletonBase : public Engine::Component {
public:
    /// Empty once the application is quitting. Throws when the scene has no such manager.
    static Engine::Handle<T> Instance() {
        const Registration& registration = Registered();
        if (registration._shuttingDown)
            return nullptr;
        if (!registration._instance)
            throw std::logic_error("Pre-instantiation missing. An instance of " + Engine::TypeName(typeid(T)) +
                                   " is required to exist in the scene.");
        return registration._instance;
    }

protected:
    SceneSingletonBase() = default;

    // These take the place of `OnCreate`, `OnDestroy` and `OnQuit`. An override runs the base's step first.

    virtual void OnInstanceCreate() {
        if (Registered()._instance)
            Owner().Destroy();
        else
            Registered()._instance = static_cast<T*>(this);
    }

    virtual void OnInstanceDestroy() {
        Registration& registration = Registered();
        if (!registration._shuttingDown && registration._instance)
            Engine::Log::Warning("A manager like that of {0} is being destroyed",
                                 registration._instance->Owner().Name());
        if (registration._instance.Get() == this)
            registration._instance = nullptr;
    }

    virtual void OnAppQuit() { Registered()._shuttingDown = true; }

private:
    struct Registration {
        bool _shuttingDown = false;
        Engine::Handle<T> _instance;
    };

    static Registration& Registered() { return Engine::RunState<Registration>(); }

    void OnCreate() final { OnInstanceCreate(); }
    void OnDestroy() final { OnInstanceDestroy(); }
    void OnQuit() final { OnAppQuit(); }
};

} // namespace Nimbra
