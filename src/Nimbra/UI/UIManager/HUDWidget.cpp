#include "Nimbra/UI/UIManager/HUDWidget.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/UI/UIManager/UIManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<HUDWidget> HUDWidgetComponentType;
}

void HUDWidget::Describe(Engine::Schema<HUDWidget>& schema) {
    schema.Field("widgetType", &HUDWidget::widgetType).Field("ActiveOnStartup", &HUDWidget::ActiveOnStartup);
}

void HUDWidget::RegisterWidget() {
    if (widgetType == HUDWidgetType::None)
        return;
    widgetBehaviour = Owner().Get<BaseHUDWidgetBehaviour>();
    SetActive(ActiveOnStartup);
    UIManager::RegisterWidget(*this);
}

void HUDWidget::SetActive(bool value) {
    Owner().SetActive(value);
}

bool HUDWidget::IsActive() const {
    return Owner().IsActive();
}

} // namespace Nimbra
