#pragma once

#include "Engine/Graphics/Texture.h"

namespace Engine {

class DrawList;

/// What one frame may give back to the renderer. A software driver frees a texture's memory as it is deleted or next
/// drawn, which is slow for a large one, so a frame deletes no more than a share of bytes; but always at least one
/// texture, however large, so that every frame makes headway.
class FrameShare {
public:
    explicit FrameShare(std::int64_t bytes) : left(bytes) {}

    /// Whether a texture of so many bytes may be given back in this frame. If so, it is counted.
    bool Take(std::int64_t bytes) {
        if (taken && bytes > left)
            return false;
        taken = true;
        left -= bytes;
        return true;
    }

private:
    std::int64_t left;
    bool taken = false;
};

/// Turns draw lists into pixels. The platform provides one; without it the game runs unseen and decodes no picture.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Makes or replaces a texture of `levels` mipmap levels, the largest of `size`. Its pixels are undefined until
    /// they are written.
    virtual void Allocate(TextureId texture, Size size, PixelFormat format, int levels) = 0;
    /// Writes `rows` rows of one level of an allocated texture, from `firstRow` down, taken from the whole level's
    /// pixels. RGBA is premultiplied. A picture goes to the renderer in bands, so that no frame takes all of it.
    virtual void Write(TextureId texture, int level, const Pixels& pixels, int firstRow, int rows) = 0;
    virtual void Drop(TextureId texture) = 0;

    /// Starts making a texture from a picture's levels, the largest first, on a thread of the renderer's own, so that
    /// frames go on meanwhile, and gives true. A renderer without such a thread gives false, and the picture is written
    /// in bands instead.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a renderer that loads keeps the levels until it is done.
    virtual bool Load(TextureId /*texture*/, std::shared_ptr<const std::vector<Pixels>> /*levels*/) { return false; }
    /// Has a texture that `Load` has started be made before those that are waiting with it.
    virtual void Hurry(TextureId /*texture*/) {}
    /// Takes in the textures that its threads have finished since the last call. It gives nothing back, so a frame
    /// may call it as often as it likes.
    virtual void TakeLoaded() {}
    /// Whether a texture that `Load` has started had been taken in whole by the last `TakeLoaded`, so that it may be
    /// drawn.
    virtual bool IsLoaded(TextureId /*texture*/) const { return true; }
    /// Deletes textures that its threads made although they had been dropped meanwhile, as many as the share allows.
    virtual void GiveBackUnclaimed(FrameShare& /*share*/) {}

    /// Allocates a texture and writes all of its levels, the largest first.
    void Upload(TextureId texture, std::span<const Pixels> levels) {
        Allocate(texture, levels.front().size, levels.front().format, static_cast<int>(levels.size()));
        for (std::size_t level = 0; level < levels.size(); ++level)
            Write(texture, static_cast<int>(level), levels[level], 0, levels[level].size.y);
    }

    /// Puts the frame on the screen.
    virtual void Show(const DrawList& list) = 0;
    /// The frame as opaque RGBA. The screen stays as it is.
    virtual Pixels Capture(const DrawList& list) = 0;
};

} // namespace Engine
