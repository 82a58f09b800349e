/*
 * Gives each texture its id and copies pixels into the textures that code writes. The copy stays
 * in memory here; the raised write count is what makes `TextureStore` upload the picture again.
 */
#include "Engine/Graphics/Texture.h"

#include "Engine/Core/RunState.h"

#include <stdexcept>

namespace Engine {

namespace {
struct TextureCount {
    std::uint64_t made = 0;
};

// Counting up before use makes the first id 1, so 0 stays with `TextureId::White`.
TextureId NextId() {
    return TextureId{++RunState<TextureCount>().made};
}
} // namespace

Texture::Texture(AssetFile baked, Size pixelSize) : id(NextId()), size(pixelSize), file(std::move(baked)) {}

Texture::Texture(Size pixelSize, PixelFormat format) : id(NextId()), size(pixelSize), written(pixelSize, format) {}

void Texture::Write(Size corner, Size blockSize, std::span<const std::uint8_t> rows) {
    const Size room = written.size - corner;
    if (file || std::min({corner.x, corner.y, blockSize.x, blockSize.y}) < 0 || blockSize.x > room.x ||
        blockSize.y > room.y)
        throw std::logic_error("A block of pixels lies outside what can be written of its texture.");
    // With rows of 16 bytes and a width of 4, a pixel takes 4 bytes, and a block at corner (1, 1)
    // starts at byte 20.
    const std::size_t pixelBytes = written.RowBytes() / size.x;
    const std::size_t rowBytes = pixelBytes * blockSize.x;
    if (rows.size() < rowBytes * blockSize.y)
        throw std::logic_error("A block of pixels has too few bytes for its size.");
    for (int y = 0; y < blockSize.y; ++y) {
        std::ranges::copy(rows.subspan(y * rowBytes, rowBytes),
                          written.bytes.data() + (corner.y + y) * written.RowBytes() + corner.x * pixelBytes);
    }
    ++writes;
}

} // namespace Engine
