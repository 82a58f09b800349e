#pragma once

#include "Engine/UI/Text.h"

namespace Nimbra {

/// One toast. It stays until its animation calls `OnFinished`.
class UI_SystemMessage : public Engine::Component {
public:
    static void Describe(Engine::Schema<UI_SystemMessage>& schema);

    void ShowMessage(std::string message);
    void OnFinished() { Owner().SetActive(false); }

private:
    Engine::Handle<Engine::Text> messageText;
};

} // namespace Nimbra
