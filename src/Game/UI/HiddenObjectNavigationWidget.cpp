/*
 * Gives the widget, which has no code of its own, its component type.
 */
#include "Game/UI/HiddenObjectNavigationWidget.h"

#include "Engine/Scene/ComponentType.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<HiddenObjectNavigationWidget> HiddenObjectNavigationWidgetType;
} // namespace

} // namespace Game
