/*
 * Switches between toggles used as tabs: GoToTab leaves the chosen one on and the others off,
 * while OnEnable just switches on a default.
 */
#include "Nimbra/UI/Common/Widget/TabController.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<TabController> TabControllerType;
}

void TabController::Describe(Engine::Schema<TabController>& schema) {
    schema.Field("tabs", &TabController::tabs)
        .Field("enableDefaultTab", &TabController::enableDefaultTab)
        .Field("defaultTab", &TabController::defaultTab)
        .Handler("GoToTab", &TabController::GoToTab);
}

void TabController::GoToTab(int tabIndex) {
    if (!HasTab(tabIndex))
        return;
    const auto chosen = tabs[tabIndex];
    // Coming first, this keeps the switch from passing through a state with every tab off.
    chosen->SetIsOn(true);
    for (const auto& tab : tabs) {
        // Comparing handles rather than indices leaves the chosen toggle on even if the list holds
        // it twice.
        if (tab != chosen)
            tab->SetIsOn(false);
    }
}

void TabController::OnEnable() {
    if (enableDefaultTab && defaultTab)
        defaultTab->SetIsOn(true);
}

} // namespace Nimbra
