#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Graphics/Pixels.h"

#include <optional>
#include <span>

namespace Engine {

/// Names a texture to the renderer. No two textures of a run share one.
enum class TextureId : std::uint64_t { White };

/// A picture that quads are painted with. It is always made with `std::make_shared`.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A baked picture of that size, with its mipmaps. It is read only when something shows it, and again after it
    /// has been dropped.
    Texture(AssetFile baked, Size pixelSize);
    /// A transparent picture for code to write into. It has no mipmaps, and its RGBA is premultiplied.
    Texture(Size pixelSize, PixelFormat format);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    TextureId Id() const { return id; }
    Size PixelSize() const { return size; }

    /// Replaces a block of a written texture. `corner` counts from the top left, and `rows` are tightly packed.
    void Write(Size corner, Size blockSize, std::span<const std::uint8_t> rows);

private:
    friend class TextureStore;

    static constexpr std::size_t NotStored = std::numeric_limits<std::size_t>::max();

    TextureId id;
    Size size;
    std::optional<AssetFile> file;
    Pixels written;
    std::uint64_t writes = 0;
    mutable std::size_t slot = NotStored; ///< Where the store keeps its state.
};

} // namespace Engine
