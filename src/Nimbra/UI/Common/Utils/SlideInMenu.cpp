/*
 * Keeps a menu at one of two resting places, chosen by isShowing. Toggling flips that flag and
 * slides for SlideSeconds, while creation and a change of screen size go through the same Animate
 * with a duration of 0, which places the menu at once.
 */
#include "Nimbra/UI/Common/Utils/SlideInMenu.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Canvas.h"

namespace Nimbra {

using namespace Engine;

namespace {

const ComponentType<SlideInMenu> SlideInMenuType;

constexpr float SlideSeconds = 0.5F;

} // namespace

void SlideInMenu::Describe(Schema<SlideInMenu>& schema) {
    // The cast picks the overload without arguments, as the bare name would be ambiguous.
    schema.Field("ToggleBtns", &SlideInMenu::ToggleBtns)
        .Field("rect", &SlideInMenu::rect)
        .Field("offset", &SlideInMenu::offset)
        .Field("isShowing", &SlideInMenu::isShowing)
        .Handler("ToggleMenu", static_cast<void (SlideInMenu::*)()>(&SlideInMenu::ToggleMenu));
}

void SlideInMenu::ToggleMenu() {
    isShowing = !isShowing;
    Animate(SlideSeconds);
}

void SlideInMenu::ToggleMenu(bool show) {
    if (show != isShowing)
        ToggleMenu();
}

void SlideInMenu::Animate(float duration) {
    // Finishes a slide still under way, so that two never pull at the same position.
    Tweens::Complete(Owner());
    laidOutFor = Screen::GetSize();
    const Tween slide = Tweens::MoveLocalX(Owner(), RestingX(), duration);
    if (duration <= 0)
        slide.Complete();
}

void SlideInMenu::OnCreate() {
    for (const auto& button : ToggleBtns) {
        if (button)
            WhileAlive(button->onClick.Connect([this] { ToggleMenu(); }));
    }
    Animate(0);
}

// Unlike a phone's screen, a window can change its size.
void SlideInMenu::OnUpdate() {
    if (laidOutFor != Screen::GetSize())
        Animate(0);
}

float SlideInMenu::RestingX() const {
    const float edge = Screen::Width() / 2;
    const float scale = Canvas::ScaleFactor();
    // Edge and offset are pixels and are divided by the scale, whereas the width is added
    // unscaled. With a screen 1080 wide, an offset of 40, a scale of 2 and a menu 300 wide, shown
    // is 250 and hidden is 290 + 300 = 590.
    return isShowing ? (edge - offset) / scale : (edge + offset) / scale + rect->Width();
}

} // namespace Nimbra
