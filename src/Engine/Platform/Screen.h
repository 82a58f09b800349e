#pragma once

#include "Engine/Core/Math.h"

/// The surface that the game is drawn on. Screen points are pixels from its bottom left corner.
namespace Engine::Screen {

Size GetSize();
/// For the window, or whatever stands in for it. Never smaller than one pixel.
void SetSize(Size size);

inline float Width() {
    return static_cast<float>(GetSize().x);
}
inline float Height() {
    return static_cast<float>(GetSize().y);
}

} // namespace Engine::Screen
