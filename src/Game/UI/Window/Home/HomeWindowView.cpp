/*
 * Switches a tab's object on or off, then calls the matching hook for derived tabs.
 */
#include "Game/UI/Window/Home/HomeWindowView.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Toggle.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<HomeWindowView> HomeWindowViewType;
} // namespace

void HomeWindowView::Describe(Schema<HomeWindowView>& schema) {
    schema.Field("toggle", &HomeWindowView::toggle);
}

void HomeWindowView::Show() {
    Owner().SetActive(true);
    // Comes after the activation, so an override works on an object that is already switched on.
    OnShow();
}

void HomeWindowView::Hide() {
    Owner().SetActive(false);
    OnHide();
}

} // namespace Game
