#pragma once

#include "Engine/Graphics/Texture.h"

namespace Engine {

class DrawList;

/// Turns draw lists into pixels. The platform provides one; without it the game runs unseen and decodes no picture.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Makes or replaces a texture from its mipmap levels, the largest first. RGBA is premultiplied.
    virtual void Upload(TextureId texture, std::span<const Pixels> levels) = 0;
    virtual void Drop(TextureId texture) = 0;

    /// Puts the frame on the screen.
    virtual void Show(const DrawList& list) = 0;
    /// The frame as opaque RGBA. The screen stays as it is.
    virtual Pixels Capture(const DrawList& list) = 0;
};

} // namespace Engine
