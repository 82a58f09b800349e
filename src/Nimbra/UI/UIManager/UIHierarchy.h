#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// The root of the windows and popups. It registers all that lie beneath it, open or not.
class UIHierarchy : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIHierarchy>& schema);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Engine::Handle<Engine::Object> windowBlocker;
};

} // namespace Nimbra
