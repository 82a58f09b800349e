/*
 * Turns PNG files into RGBA bytes and pixel buffers back into PNG files through libspng. The
 * constructor sizes the buffer that decoding then fills. Error codes become exceptions in `Check`,
 * and the context sits in a `unique_ptr`, so it is freed on that way out too.
 */
#include "Engine/Graphics/Pixels.h"

#include <spng.h>
#include <sys/mman.h>

#include <memory>

namespace Engine {

namespace {

constexpr std::size_t Channels = 4;
constexpr std::size_t AlphaChannel = 3;
constexpr int LongestSide = 8192;
constexpr int QuickCompression = 2; // A photo is encoded within a frame.

using Png = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

void Check(int result) {
    if (result != SPNG_OK)
        throw std::runtime_error(spng_strerror(result));
}

// The context reads straight from the caller's bytes, so `file` must outlive it. The limits make a
// picture with a side over 8192 fail at its header, before `DecodePng` allocates its pixels.
Png OpenPng(std::string_view file) {
    Png png{spng_ctx_new(0), spng_ctx_free};
    Check(spng_set_image_limits(png.get(), LongestSide, LongestSide));
    Check(spng_set_png_buffer(png.get(), file.data(), file.size()));
    return png;
}

Size SizeOf(const Png& png) {
    spng_ihdr header{};
    Check(spng_get_ihdr(png.get(), &header));
    return {header.width, header.height};
}

/// Touching fresh memory one small page at a time can take longer than decoding a picture into it.
void PreferHugePages(void* start, std::size_t length) {
    constexpr std::size_t HugePage = 2 << 20;
    // `std::align` moves `start` up to a 2 MiB boundary and shortens `length` by what it skipped,
    // or gives null if no whole huge page fits. With 5 MiB starting 0.5 MiB past a boundary, 3.5
    // MiB remain, and the division rounds that down to 2 MiB.
    if (std::align(HugePage, HugePage, start, length))
        madvise(start, length / HugePage * HugePage, MADV_HUGEPAGE);
}

int AppendTo(spng_ctx* /*png*/, void* file, void* data, std::size_t length) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(data), length);
    return SPNG_OK;
}

} // namespace

Pixels::Pixels(Size pixelSize, PixelFormat pixelFormat) : size(pixelSize), format(pixelFormat) {
    // Reserving gets the memory without writing to it. The advice has to come before `resize`,
    // whose zeroing is the first touch.
    bytes.reserve(RowBytes() * size.y);
    PreferHugePages(bytes.data(), bytes.capacity());
    bytes.resize(RowBytes() * size.y);
}

Pixels Pixels::DecodePng(std::string_view file) {
    const Png png = OpenPng(file);
    Pixels pixels{SizeOf(png)};
    Check(spng_decode_image(png.get(), pixels.bytes.data(), pixels.bytes.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS));
    return pixels;
}

std::string Pixels::EncodePng() const {
    spng_ihdr header{};
    header.width = size.x;
    header.height = size.y;
    header.bit_depth = 8;
    header.color_type = format == PixelFormat::Rgba ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_GRAYSCALE;

    std::string file;
    const Png png{spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free};
    Check(spng_set_png_stream(png.get(), AppendTo, &file));
    Check(spng_set_ihdr(png.get(), &header));
    Check(spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, QuickCompression));
    Check(spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_UP));
    // `SPNG_FMT_PNG` says that the bytes are laid out as the header states, which lets one call
    // serve both formats.
    Check(spng_encode_image(png.get(), bytes.data(), bytes.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));
    return file;
}

std::size_t Pixels::RowBytes() const {
    return size.x * (format == PixelFormat::Rgba ? Channels : 1);
}

// Looks at every fourth byte from index 3, so it expects `Rgba`. A picture without pixels counts
// as opaque.
bool Pixels::IsOpaque() const {
    for (std::size_t i = AlphaChannel; i < bytes.size(); i += Channels) {
        if (bytes[i] != 255)
            return false;
    }
    return true;
}

} // namespace Engine
