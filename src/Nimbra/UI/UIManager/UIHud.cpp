#include "Nimbra/UI/UIManager/UIHud.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Canvas.h"
#include "Nimbra/UI/UIManager/UIManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<UIHud> UIHudType;
}

void UIHud::Describe(Engine::Schema<UIHud>& schema) {
    schema.Field("canvas", &UIHud::canvas);
}

void UIHud::ShowHUD() {
    canvas->SetEnabled(true);
}

void UIHud::HideHUD() {
    canvas->SetEnabled(false);
}

bool UIHud::IsVisible() const {
    return canvas->IsEnabled();
}

void UIHud::OnCreate() {
    UIManager::RegisterHUD(*this);
    for (HUDWidget* widget : Owner().GetAllInChildren<HUDWidget>(Engine::Search::IncludeInactive))
        widget->RegisterWidget();
}

} // namespace Nimbra
