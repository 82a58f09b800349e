#pragma once

#include "Nimbra/UI/UIManager/BaseWindowBehaviour.h"

#include <vector>

namespace Nimbra {
struct IWindowParams;
} // namespace Nimbra

namespace Game {

class HomeWindowView;

/// The window between levels. It shows one of its tabs at a time.
class HomeWindow : public Nimbra::BaseWindowBehaviour {
public:
    static constexpr const char* Music = "Lobby";

    static void Describe(Engine::Schema<HomeWindow>& schema);

    void OnOpenWindow(const Nimbra::IWindowParams* windowParams) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { ClearCurrentView(); }
    void GoToView(HomeWindowView& view);
    void ClearCurrentView();

    Engine::Handle<HomeWindowView> defaultView;
    std::vector<Engine::Handle<HomeWindowView>> views;
    bool disableToggleUpdate = false;
    Engine::Handle<HomeWindowView> currentView;
};

} // namespace Game
