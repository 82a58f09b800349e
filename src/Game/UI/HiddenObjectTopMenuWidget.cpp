/*
 * Sends the player home through GameManager when the home button's handler is called.
 */
#include "Game/UI/HiddenObjectTopMenuWidget.h"

#include "Engine/Scene/ComponentType.h"
#include "Game/GameManager.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<HiddenObjectTopMenuWidget> HiddenObjectTopMenuWidgetType;
} // namespace

void HiddenObjectTopMenuWidget::Describe(Schema<HiddenObjectTopMenuWidget>& schema) {
    // Scene data refers to the handler by this string, so renaming it breaks the button's binding.
    schema.Handler("UI_OnClickHome", &HiddenObjectTopMenuWidget::UI_OnClickHome);
}

void HiddenObjectTopMenuWidget::UI_OnClickHome() {
    GameManager::Instance()->ReturnHome();
}

} // namespace Game
