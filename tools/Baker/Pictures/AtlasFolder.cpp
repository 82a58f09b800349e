/*
 * Gathers the sprites of a folder from its drawings and its lists, and gives each the style that
 * its settings add up to. Settings start from the built-in values, are changed by the folder's
 * defaults, and then by the sprite itself. Drawings carry theirs in data attributes and list
 * entries in JSON, but both end up as a JSON object that With applies key by key, so they obey the
 * same checks.
 */
#include "Baker/Pictures/AtlasFolder.h"

#include "Baker/Core/Blame.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Baker {
namespace {

using nlohmann::json;

constexpr const char* DefaultsFile = "atlas.json";

struct Settings {
    SpriteStyle style;
    double size = 128; ///< The side of a package picture, in the units that the scale multiplies.
};

double Positive(const json& value) {
    if (!value.is_number() || value <= 0)
        throw std::runtime_error("it must be a number above 0");
    return value;
}

template <std::size_t Count>
void ReadNumbers(const json& value, std::array<double, Count>& numbers) {
    if (!value.is_array() || value.size() != Count)
        throw std::runtime_error(fmt::format("it takes {} numbers", Count));
    value.get_to(numbers);
}

void Apply(Settings& settings, const std::string& key, const json& value) {
    if (key == "scale")
        settings.style.scale = Positive(value);
    else if (key == "pixelsPerUnit")
        settings.style.pixelsPerUnit = Positive(value);
    else if (key == "pivot")
        ReadNumbers(value, settings.style.pivot);
    else if (key == "border")
        ReadNumbers(value, settings.style.border);
    else if (key == "preview")
        settings.style.preview = value;
    else if (key == "size")
        settings.size = Positive(value);
    else
        throw std::runtime_error("there is no such setting");
}

Settings With(Settings settings, const json& changes) {
    for (const auto& change : changes.items())
        Blame(change.key(), [&] { Apply(settings, change.key(), change.value()); });
    return settings;
}

/// A sprite with a scale of its own is sharper or coarser than the others, not larger or smaller.
Settings ForSprite(const Settings& defaults, const json& changes) {
    Settings settings = With(defaults, changes);
    // Keeps the size in the world when only the scale changes. With defaults of 1 and 128, a
    // sprite with a scale of 2 gets 256 pixels per unit, so 100 units of drawing become 200 pixels
    // and still measure 0.78 units.
    if (!changes.contains("pixelsPerUnit"))
        settings.style.pixelsPerUnit *= settings.style.scale / defaults.style.scale;
    return settings;
}

json SettingsIn(const Svg& drawing) {
    constexpr std::array<std::pair<const char*, const char*>, 5> Attributes{{
        {"data-scale", "scale"},
        {"data-pixels-per-unit", "pixelsPerUnit"},
        {"data-pivot", "pivot"},
        {"data-border", "border"},
        {"data-preview", "preview"},
    }};
    json settings = json::object();
    for (const auto& [attribute, key] : Attributes) {
        const std::vector<double> numbers = drawing.Numbers(attribute);
        // Apply wants a plain number for a scale but an array for a pivot, so a single number is
        // not wrapped. An attribute that yields no numbers leaves the default alone.
        if (!numbers.empty())
            settings[key] = numbers.size() == 1 ? json(numbers[0]) : json(numbers);
    }
    return settings;
}

SpriteSource ReadDrawing(Job& job, const Path& file, const Settings& defaults) {
    Svg drawing = Svg::Load(job, file);
    const Settings settings = Blame(file, [&] { return ForSprite(defaults, SettingsIn(drawing)); });
    return {file.stem(), std::move(drawing), settings.style};
}

SpriteSource ReadListEntry(Job& job, const std::string& name, const json& entry, const Settings& defaults) {
    // A bare string is short for an object with only a picture. Without a picture, the entry's own
    // name is used.
    json changes = entry.is_string() ? json{{"picture", entry}} : entry;
    const std::string picture = changes.value("picture", name);
    // Apply throws for keys it does not know, and this one is not a setting.
    changes.erase("picture");
    const Settings settings = ForSprite(defaults, changes);
    // The picture fills a square drawing of the given size, so a size of 64 and a scale of 2 bake
    // to 128 pixels.
    const std::string document = fmt::format(
        R"(<svg width="{0}" height="{0}"><image href="noto:{1}" width="{0}"/></svg>)", settings.size, picture);
    return {name, Svg{job, document}, settings.style};
}

void ReadList(Job& job, const Path& file, const Settings& defaults, std::vector<SpriteSource>& sprites) {
    const json list = job.ReadJson(file);
    for (const auto& entry : list.items()) {
        sprites.push_back(Blame(file.string() + ": " + entry.key(),
                                [&] { return ReadListEntry(job, entry.key(), entry.value(), defaults); }));
    }
}

Settings ReadDefaults(Job& job, const Path& file) {
    if (!job.Exists(file))
        return {};
    const json defaults = job.ReadJson(file);
    // With is used rather than ForSprite, so a scale in the defaults does not alter their
    // pixelsPerUnit.
    return Blame(file, [&] { return With({}, defaults); });
}

} // namespace

std::vector<SpriteSource> ReadAtlasFolder(Job& job, const Path& folder) {
    const Settings defaults = ReadDefaults(job, folder / DefaultsFile);
    std::vector<SpriteSource> sprites;
    for (const Path& file : job.List(folder)) {
        // The listing can hold files from inner folders, which are not sprites. The defaults must
        // be skipped too, or their ending would have them read as a list.
        if (file.parent_path() != folder || file.filename() == DefaultsFile)
            continue;
        if (file.extension() == ".svg")
            sprites.push_back(ReadDrawing(job, file, defaults));
        else if (file.extension() == ".json")
            ReadList(job, file, defaults, sprites);
    }
    return sprites;
}

} // namespace Baker
