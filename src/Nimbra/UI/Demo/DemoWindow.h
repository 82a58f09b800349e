#pragma once

#include "Nimbra/UI/UIManager/BaseWindowBehaviour.h"

namespace Engine {
class Text;
}

namespace Nimbra {

struct DemoWindowParams : IWindowParams {
    explicit DemoWindowParams(std::string text) : title(std::move(text)) {}

    std::string title;
};

/// The least that a window with an argument needs: a sample to copy.
class DemoWindow : public BaseWindowBehaviour {
public:
    static void Describe(Engine::Schema<DemoWindow>& schema);

    void OnOpenWindow(const IWindowParams* windowParams) override;

private:
    Engine::Handle<Engine::Text> titleText;
};

} // namespace Nimbra
