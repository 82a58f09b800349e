#pragma once

#include "Nimbra/UI/UIManager/BaseHUDWidgetBehaviour.h"

namespace Game {

/// The buttons at the top of the level's HUD.
class HiddenObjectTopMenuWidget : public Nimbra::BaseHUDWidgetBehaviour {
public:
    static void Describe(Engine::Schema<HiddenObjectTopMenuWidget>& schema);

    void UI_OnClickHome();
};

} // namespace Game
