/*
 * Turns an SVG document into text that stands alone, and draws that text with librsvg and Cairo.
 * The constructor parses the document, links its images, and keeps the root's attributes, its size
 * and the serialized text. A render only reads these: it parses the text again onto a surface of
 * its own, and ToBitmap converts the result to straight alpha.
 */
#include "Baker/Pictures/Svg.h"

#include "Baker/Core/Blame.h"
#include "Baker/Core/Owned.h"
#include "Baker/Pictures/SvgLinker.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

namespace Baker {
namespace {

// Takes ownership of the error, if there is one. The exception copies the message before the error
// is freed.
void ThrowIfSet(GError* error) {
    if (const Owned<GError, g_error_free> owned{error})
        throw std::runtime_error(owned->message);
}

void Draw(const std::string& text, cairo_t* canvas, const RsvgRectangle& viewport) {
    GError* error = nullptr;
    // The stream borrows the bytes without copying them, so `text` must outlive it.
    const Owned<GInputStream, g_object_unref> stream{
        g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr)};
    const Owned<RsvgHandle, g_object_unref> drawing{
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error)};
    ThrowIfSet(error);
    rsvg_handle_render_document(drawing.get(), canvas, &viewport, &error);
    ThrowIfSet(error);
}

/// Cairo keeps a pixel as one premultiplied ARGB word.
Pixel Straighten(std::uint32_t word) {
    const std::uint32_t alpha = word >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest value: 64 at alpha 128 becomes (16320 + 64) /
        // 128 = 128. The limit keeps a channel larger than its alpha from wrapping round in 8
        // bits.
        const std::uint32_t value = (word >> shift) & 255;
        return static_cast<std::uint8_t>(alpha == 255 ? value : std::min((value * 255 + alpha / 2) / alpha, 255U));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap ToBitmap(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Bitmap bitmap{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    const unsigned char* row = cairo_image_surface_get_data(surface);
    // Rows are a stride apart, which may be more than the width of their pixels.
    for (int y = 0; y < bitmap.Height(); ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            std::uint32_t word = 0;
            std::memcpy(&word, row + x * sizeof word, sizeof word);
            bitmap.At(x, y) = Straighten(word);
        }
    }
    return bitmap;
}

} // namespace

Svg::Svg(Job& job, std::string_view document, const Path& folder) {
    const pugi::xml_document parsed = ParseSvg(document);
    const pugi::xml_node root = parsed.document_element();
    // This has to happen before the save below, or the text would lack the copied pictures.
    SvgLinker{job, root}.Link(root, folder);

    for (const pugi::xml_attribute attribute : root.attributes())
        attributes[attribute.name()] = attribute.value();
    width = root.attribute("width").as_double();
    height = root.attribute("height").as_double();
    std::ostringstream stream;
    parsed.save(stream, "", pugi::format_raw);
    text = stream.str();
}

Svg Svg::Load(Job& job, const Path& source) {
    const std::string document = job.Read(source);
    return Blame(source, [&] { return Svg{job, document, source.parent_path()}; });
}

std::vector<double> Svg::Numbers(const std::string& attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? std::vector<double>{} : ParseNumbers(found->second);
}

Bitmap Svg::Render(double scale) const {
    // A side that rounds to 0 still gets one pixel.
    const auto pixels = [&](double length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    return Render({0, 0, width, height}, pixels(width), pixels(height));
}

Bitmap Svg::Render(const Region& region, int pixelWidth, int pixelHeight) const {
    const Owned<cairo_surface_t, cairo_surface_destroy> surface{
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight)};
    if (const cairo_status_t status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
    const Owned<cairo_t, cairo_destroy> canvas{cairo_create(surface.get())};
    // Cairo applies the later call to a point first. With a region 20 wide from x = 10 and 40
    // pixels, a point at 15 moves to 5 and then scales to 10.
    cairo_scale(canvas.get(), pixelWidth / region.width, pixelHeight / region.height);
    cairo_translate(canvas.get(), -region.x, -region.y);
    Draw(text, canvas.get(), {0, 0, width, height});
    return ToBitmap(surface.get());
}

} // namespace Baker
