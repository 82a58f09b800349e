#pragma once

#include "Nimbra/UI/UIManager/BaseWindowBehaviour.h"
#include "Nimbra/UI/UIManager/IWindowParams.h"

#include <string>

namespace Engine {
class Text;
} // namespace Engine

namespace Game {

struct ProgressNotifyPopupParam : Nimbra::IWindowParams {
    std::string text;
};

/// Tells the player how much is left to find. An advertisement follows it.
class ProgressNotifyPopup : public Nimbra::BaseWindowBehaviour {
public:
    static void Describe(Engine::Schema<ProgressNotifyPopup>& schema);

    void OnOpenWindow(const Nimbra::IWindowParams* windowParams) override;
    void OnCloseWindow() override;

private:
    Engine::Handle<Engine::Text> progressText;
};

} // namespace Game
