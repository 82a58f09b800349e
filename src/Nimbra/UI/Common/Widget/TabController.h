#pragma once

#include "Engine/UI/Toggle.h"

namespace Nimbra {

/// A list of toggles that serve as tabs.
class TabController : public Engine::Component {
public:
    static void Describe(Engine::Schema<TabController>& schema);

    const std::vector<Engine::Handle<Engine::Toggle>>& GetTabs() const { return tabs; }
    /// False for an index out of range.
    bool IsTabOn(int tabIndex) const { return HasTab(tabIndex) && tabs[tabIndex]->IsOn(); }
    /// Switches that tab on, then the others off. Does nothing for an index out of range.
    void GoToTab(int tabIndex);

private:
    void OnEnable() override;
    bool HasTab(int tabIndex) const { return tabIndex >= 0 && tabIndex < std::ssize(tabs); }

    std::vector<Engine::Handle<Engine::Toggle>> tabs;
    bool enableDefaultTab = true;
    Engine::Handle<Engine::Toggle> defaultTab;
};

} // namespace Nimbra
