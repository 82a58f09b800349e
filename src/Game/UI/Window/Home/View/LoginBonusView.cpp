/*
 * Defines the component type of a tab that adds no behaviour to HomeWindowView.
 */
#include "Game/UI/Window/Home/View/LoginBonusView.h"

#include "Engine/Scene/ComponentType.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<LoginBonusView> LoginBonusViewType;
} // namespace

} // namespace Game
