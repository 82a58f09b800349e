#pragma once

#include "Nimbra/UI/UIManager/BaseHUDWidgetBehaviour.h"

namespace Nimbra {

/// The least that a HUD widget needs to open a window: a sample to copy.
class DemoHudWidget : public BaseHUDWidgetBehaviour {
public:
    static void Describe(Engine::Schema<DemoHudWidget>& schema);

    void OpenDemoWindow();
};

} // namespace Nimbra
