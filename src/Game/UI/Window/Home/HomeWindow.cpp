/*
 * Keeps at most one tab shown, with currentView as the shared state. Toggle changes and the
 * enabling of the window both lead to GoToView, which hides the old tab before it shows the new
 * one. Disabling the window hides the current tab, so the next enabling starts from the default
 * one.
 */
#include "Game/UI/Window/Home/HomeWindow.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Toggle.h"
#include "Game/UI/Window/Home/HomeWindowView.h"
#include "Nimbra/Audio/SoundManager.h"
#include "Nimbra/UI/UIManager/IWindowParams.h"

#include <utility>

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<HomeWindow> HomeWindowType;
} // namespace

void HomeWindow::Describe(Schema<HomeWindow>& schema) {
    schema.Field("defaultView", &HomeWindow::defaultView).Field("views", &HomeWindow::views);
}

void HomeWindow::OnOpenWindow(const IWindowParams* /*windowParams*/) {
    SoundManager::Instance()->PlaySoundMusic(Music, false);
}

void HomeWindow::OnCreate() {
    for (const auto& view : views) {
        view->Owner().SetActive(false);
        // A toggle that goes off belongs to the current tab, so only the one that comes on switches anything.
        WhileAlive(view->Selector().onValueChanged.Connect([this, view](bool) {
            if (!disableToggleUpdate)
                GoToView(*view);
        }));
    }
}

void HomeWindow::OnEnable() {
    // Silences the toggle handlers while the toggle is set from code. GoToView is then called
    // directly, so the default tab appears even if its toggle was already on and reports no
    // change.
    disableToggleUpdate = true;
    defaultView->Selector().SetIsOn(true);
    disableToggleUpdate = false;
    GoToView(*defaultView);
}

void HomeWindow::GoToView(HomeWindowView& view) {
    if (currentView.Get() == &view)
        return;
    ClearCurrentView();
    currentView = view;
    view.Show();
}

void HomeWindow::ClearCurrentView() {
    // currentView is emptied before Hide runs, so an OnHide that leads back here finds nothing to
    // hide a second time.
    if (const auto view = std::exchange(currentView, nullptr))
        view->Hide();
}

} // namespace Game
