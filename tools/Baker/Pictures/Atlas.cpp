/*
 * Renders each sprite, packs the small ones together onto shared pages, and writes the pages
 * followed by the JSON that describes them. Rendering and encoding go through job.ForEach, with a
 * slot for each index, while AtlasWriter numbers the pages and adds the sprites one after another.
 * The order of the shared bitmaps ties each one to its placement.
 */
#include "Baker/Pictures/Atlas.h"

#include "Baker/Core/Blame.h"
#include "Baker/Pictures/PagePacker.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Baker {
namespace {

using nlohmann::json;

/// Pages are encoded as soon as they are drawn, since the pixels of many large ones would fill the memory.
struct Page {
    explicit Page(const Bitmap& bitmap)
        : width(bitmap.Width()), height(bitmap.Height()), file(bitmap.EncodeMipmaps()) {}

    int width;
    int height;
    std::string file;
};

// At least one of the two is set, and both are when the sprite has a preview.
struct RenderedSprite {
    std::optional<Page> ownPage;
    std::optional<Bitmap> shared; ///< The sprite itself or, if it has a page of its own, its preview.
};

RenderedSprite Render(const SpriteSource& sprite) {
    const double longerSide = std::max(sprite.drawing.Width(), sprite.drawing.Height());
    if (std::round(longerSide * sprite.style.scale) > MaxPageSize)
        throw std::runtime_error(fmt::format("it is larger than a page of {} pixels", MaxPageSize));
    Bitmap bitmap = sprite.drawing.Render(sprite.style.scale);
    // A sprite with a preview gets its own page even if it could be packed. With a longer side of
    // 512 units and a preview of 64, the small copy is rendered at a scale of 0.125.
    if (sprite.style.preview > 0)
        return {Page{bitmap}, sprite.drawing.Render(sprite.style.preview / longerSide)};
    if (!CanPack(bitmap))
        return {Page{bitmap}, std::nullopt};
    return {std::nullopt, std::move(bitmap)};
}

json Describe(const Placement& place) {
    return {{"page", place.page}, {"rect", {place.x, place.y, place.width, place.height}}};
}

json Describe(const SpriteStyle& style) {
    json description{{"pivot", style.pivot}, {"pixelsPerUnit", style.pixelsPerUnit}};
    if (style.border != SpriteStyle{}.border) {
        // The border is stored in baked pixels: a side of 10 units at a scale of 1.5 becomes 15.
        for (const double side : style.border)
            description["border"].push_back(std::lround(side * style.scale));
    }
    return description;
}

/// Collects the pages of an atlas and the places of its sprites.
class AtlasWriter {
public:
    AtlasWriter(Job& job, Path file) : job(job), file(std::move(file)) {}

    /// Returns the place of each bitmap.
    std::vector<Placement> AddSharedPages(const std::vector<Bitmap>& bitmaps) {
        const PackedPages packed = PackPages(bitmaps);
        std::vector<std::optional<Page>> encoded(packed.pages.size());
        // Only the encoding is shared out. The pages are added afterwards in their packed order,
        // because AddPage takes the next number and changes the page list.
        job.ForEach(encoded.size(), [&](std::size_t index) { encoded[index].emplace(packed.pages[index]); });
        for (const std::optional<Page>& page : encoded)
            AddPage(*page);
        return packed.placements;
    }

    /// Returns the place that covers the whole page.
    Placement AddPage(const Page& page) {
        const int number = static_cast<int>(pages.size());
        const std::string name = fmt::format("{}-{}.mips", file.stem().string(), number);
        job.Write(Path{"pages"} / name, page.file);
        pages.push_back({{"file", name}, {"width", page.width}, {"height", page.height}});
        return {number, 0, 0, page.width, page.height};
    }

    json& AddSprite(const SpriteSource& sprite, const Placement& place) {
        if (sprites.contains(sprite.name))
            throw std::runtime_error(fmt::format("two sprites are named \"{}\"", sprite.name));
        json& entry = sprites[sprite.name] = Describe(sprite.style);
        entry.update(Describe(place));
        return entry;
    }

    void Finish() { job.Write(file, json{{"pages", pages}, {"sprites", sprites}}.dump() + '\n'); }

private:
    Job& job;
    Path file;
    json pages = json::array();
    json sprites = json::object();
};

} // namespace

void BakeAtlas(Job& job, const Path& file, const std::vector<SpriteSource>& sprites) {
    std::vector<RenderedSprite> rendered(sprites.size());
    job.ForEach(sprites.size(), [&](std::size_t index) {
        rendered[index] = Blame(sprites[index].name, [&] { return Render(sprites[index]); });
    });
    std::vector<Bitmap> shared;
    for (RenderedSprite& sprite : rendered) {
        if (sprite.shared)
            shared.push_back(std::move(*sprite.shared));
    }

    AtlasWriter writer{job, file};
    // Shared pages must be added before any other, because the packed placements count their pages
    // from 0.
    const std::vector<Placement> places = writer.AddSharedPages(shared);
    // Places are used up in the order in which the bitmaps were collected. If A is packed, B has a
    // preview and C is too large to pack, A takes the first place, B its own page and the second
    // place for its preview, and C only its own page.
    auto nextPlace = places.begin();
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        const std::optional<Page>& ownPage = rendered[index].ownPage;
        json& entry = writer.AddSprite(sprites[index], ownPage ? writer.AddPage(*ownPage) : *nextPlace++);
        if (sprites[index].style.preview > 0)
            entry["preview"] = Describe(*nextPlace++);
    }
    writer.Finish();
}

} // namespace Baker
