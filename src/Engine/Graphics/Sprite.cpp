/*
 * Makes sprites either from a picture file of their own, which they cover whole, or from an atlas
 * entry, whose pixel rectangle becomes texture coordinates on a shared page. `Resolve` finds the
 * second kind by address, through the catalogue and the atlas.
 */
#include "Engine/Graphics/Sprite.h"

#include "Engine/Assets/Catalogue.h"
#include "Engine/Graphics/MipmapFile.h"
#include "Engine/Graphics/SpriteAtlas.h"
#include "Engine/Graphics/Texture.h"

#include <fmt/core.h>

namespace Engine {

namespace {

template <std::size_t Count>
std::array<float, Count> Numbers(const Json& json) {
    const std::vector<Json> items = json.Items();
    if (items.size() != Count)
        json.Fail(fmt::format("{0} numbers are expected", Count));
    std::array<float, Count> numbers{};
    std::ranges::transform(items, numbers.begin(), &Json::Float);
    return numbers;
}

// The rectangle is measured from the top of the page, so the sprite's bottom edge is at `y +
// height`. On a page of 100 by 200, the rect 10, 20, 30, 40 gives a bottom left of (0.1, 0.3) and
// a top right of (0.4, 0.1).
Sprite::Region ReadRegion(const Json& json, const std::vector<Asset<Texture>>& pages) {
    const Asset<Texture>& page = pages[json.At("page").Integer(0, std::ssize(pages) - 1)];
    const Vec2 pageSize = page->PixelSize();
    const auto [x, y, width, height] = Numbers<4>(json.At("rect"));
    return {page, {width, height}, Vec2{x, y + height} / pageSize, Vec2{x + width, y} / pageSize};
}

/// A damaged file is reported when its pixels are first wanted, like one whose damage lies further in.
Size SizeOf(const AssetFile& file) {
    try {
        const auto [width, height] = MipmapFile::MeasureFile(file.fullPath);
        return {width, height};
    } catch (const std::runtime_error&) {
        return {1, 1};
    }
}

} // namespace

Sprite::Sprite(const AssetFile& file) : name(file.Name()) {
    full.texture = std::make_shared<Texture>(file, SizeOf(file));
    full.pixelSize = full.texture->PixelSize();
}

Sprite::Sprite(std::string spriteName, const Json& entry, const std::vector<Asset<Texture>>& pages)
    : name(std::move(spriteName)), full(ReadRegion(entry, pages)), pixelsPerUnit(entry.At("pixelsPerUnit").Float()) {
    const auto [x, y] = Numbers<2>(entry.At("pivot"));
    pivot = {x, y};
    // Border and preview are optional: without them the edges stay zero and the preview keeps no
    // texture.
    if (const auto edges = entry.Find("border")) {
        const auto [left, bottom, right, top] = Numbers<4>(*edges);
        border = {left, bottom, right, top};
    }
    if (const auto small = entry.Find("preview"))
        preview = ReadRegion(*small, pages);
}

// "UI:panel" splits at its first colon into "UI" and "panel", and an atlas file "Runtime/UI" takes
// precedence over "UI". An address without a colon gives null, while a name that the atlas lacks
// throws.
Asset<Sprite> Sprite::Resolve(std::string_view address) {
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos)
        return nullptr;
    Catalogue& catalogue = Catalogue::Current();
    const std::string atlas{address.substr(0, colon)};
    const std::string runtimeAtlas = "Runtime/" + atlas;
    const bool isRuntime = catalogue.FindFile(SpriteAtlas::Folder, runtimeAtlas) != nullptr;
    const std::string_view spriteName = address.substr(colon + 1);
    if (Asset<Sprite> sprite = catalogue.Get<SpriteAtlas>(isRuntime ? runtimeAtlas : atlas)->Find(spriteName))
        return sprite;
    throw DataError(fmt::format(R"(the atlas "{0}" has no sprite "{1}")", atlas, spriteName));
}

// At 128 pixels per unit, 256 by 128 pixels measure 2 by 1 units. A pivot of (0.5, 0) then gives
// corners at (-1, 0) and (1, 1).
Rect Sprite::Bounds() const {
    const Vec2 extent = full.pixelSize / pixelsPerUnit;
    return {-pivot * extent, (1.0F - pivot) * extent};
}

} // namespace Engine
