/*
 * Encodes the pixels of a bitmap as a PNG or as a mipmap file. Both ways first flatten them with
 * Channels, but only the PNG may leave out alpha.
 */
#include "Baker/Pictures/Bitmap.h"

#include "Baker/Core/Owned.h"
#include "Engine/Graphics/MipmapFile.h"

#include <spng.h>

#include <algorithm>
#include <stdexcept>

namespace Baker {
namespace {

/// Higher levels take several times as long and gain little on flat colours.
constexpr int CompressionLevel = 3;

void Check(int error) {
    if (error != 0)
        throw std::runtime_error(std::string{"cannot encode a PNG: "} + spng_strerror(error));
}

// Called by libspng for each run of output bytes, where 0 reports success.
int Append(spng_ctx*, void* file, void* bytes, std::size_t size) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), size);
    return 0;
}

std::vector<std::uint8_t> Channels(const std::vector<Pixel>& pixels, bool withAlpha) {
    std::vector<std::uint8_t> channels(pixels.size() * (withAlpha ? 4 : 3));
    auto next = channels.begin();
    for (const Pixel& pixel : pixels) {
        *next++ = pixel.r;
        *next++ = pixel.g;
        *next++ = pixel.b;
        if (withAlpha)
            *next++ = pixel.a;
    }
    return channels;
}

} // namespace

std::string Bitmap::EncodePng() const {
    // A single pixel with an alpha below 255 keeps the fourth channel for the whole picture.
    const bool opaque = std::all_of(pixels.begin(), pixels.end(), [](const Pixel& pixel) { return pixel.a == 255; });
    const std::vector<std::uint8_t> channels = Channels(pixels, !opaque);
    spng_ihdr header{};
    header.width = width;
    header.height = height;
    header.bit_depth = 8;
    header.color_type = opaque ? SPNG_COLOR_TYPE_TRUECOLOR : SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;

    std::string file;
    const Owned<spng_ctx, spng_ctx_free> png{spng_ctx_new(SPNG_CTX_ENCODER)};
    Check(spng_set_png_stream(png.get(), Append, &file));
    Check(spng_set_ihdr(png.get(), &header));
    Check(spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, CompressionLevel));
    Check(spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP));
    // SPNG_FMT_PNG means that the data is laid out as the header says, so the channel count must
    // match color_type: 3 bytes a pixel if opaque, otherwise 4. Finalizing also writes the closing
    // chunk.
    Check(spng_encode_image(png.get(), channels.data(), channels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));
    return file;
}

std::string Bitmap::EncodeMipmaps() const {
    return Engine::MipmapFile::Encode({width, height, Channels(pixels, true)});
}

} // namespace Baker
