#pragma once

#include "Nimbra/UI/UIManager/BaseHUDWidgetBehaviour.h"

namespace Game {

/// A widget of the level's HUD that is all scene data.
class HiddenObjectNavigationWidget : public Nimbra::BaseHUDWidgetBehaviour {};

} // namespace Game
