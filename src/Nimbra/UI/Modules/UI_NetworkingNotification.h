#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Animator;
}

namespace Nimbra {

/// The notice that the network is missing. Its animation shows it on the trigger "show", and takes it away again.
class UI_NetworkingNotification : public Engine::Component {
public:
    static void Describe(Engine::Schema<UI_NetworkingNotification>& schema);

    void Show();
    void UI_OnClickOpenSetting();

private:
    Engine::Handle<Engine::Animator> animator;
};

} // namespace Nimbra
