#include "Nimbra/UI/UIManager/UIHierarchy.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/UI/UIManager/UIManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<UIHierarchy> UIHierarchyType;
}

void UIHierarchy::Describe(Engine::Schema<UIHierarchy>& schema) {
    schema.Field("windowBlocker", &UIHierarchy::windowBlocker);
}

void UIHierarchy::OnCreate() {
    UIManager::RegisterUIHierarchy(*this);
    UIManager::SetWindowBlocker(windowBlocker);
    for (UIWindow* window : Owner().GetAllInChildren<UIWindow>(Engine::Search::IncludeInactive))
        window->RegisterWindow();
}

void UIHierarchy::OnDestroy() {
    UIManager::ClearUIHierarchy();
}

} // namespace Nimbra
