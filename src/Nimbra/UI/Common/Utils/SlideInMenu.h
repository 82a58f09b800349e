#pragma once

#include "Engine/UI/Button.h"

namespace Nimbra {

/// A menu that slides in from the right edge of the screen. Its parent's origin must be the middle of the screen.
class SlideInMenu : public Engine::Component {
public:
    static void Describe(Engine::Schema<SlideInMenu>& schema);

    void ToggleMenu();
    void ToggleMenu(bool show);
    /// Slides to where `isShowing` says, in that many seconds.
    void Animate(float duration);

    std::vector<Engine::Handle<Engine::Button>> ToggleBtns;
    bool isShowing = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    float RestingX() const;

    Engine::Handle<Engine::RectTransform> rect;
    float offset = 0;           ///< Pixels.
    Engine::Size laidOutFor{0}; ///< The size of the screen at the last slide.
};

} // namespace Nimbra
