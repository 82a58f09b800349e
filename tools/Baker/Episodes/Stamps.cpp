/*
 * Loads baked JSON and pictures on first use, and turns sprite addresses and object trees into
 * stamps. Template flattens a document through Resolve and Apply into a tree of the kind that
 * AddObject walks, and AddObject calls OfSprite for the sprites it finds visible. Both caches
 * belong to the Stamps object. A Stamp only borrows its picture, so it must not outlive the Stamps
 * that made it.
 */
#include "Baker/Episodes/Stamps.h"

#include "Baker/Core/Blame.h"
#include "Engine/Graphics/MipmapFile.h"

#include <numbers>

namespace Baker {
namespace {

using nlohmann::json;

constexpr double LonePicturePixelsPerUnit = 128;

// Goes down one name at a time, so "Body/Arm" finds the child Body and then its child Arm. An
// empty path gives the object itself.
json& Descendant(json& object, const Path& path) {
    json* found = &object;
    for (const Path& name : path) {
        json& children = (*found)["children"];
        const auto child = std::find_if(children.begin(), children.end(),
                                        [&](const json& each) { return each.value("name", "") == name; });
        if (child == children.end())
            throw std::runtime_error("there is no object " + path.string());
        found = &*child;
    }
    return *found;
}

void Apply(json& object, json changes) {
    const json overrides = changes.value("overrides", json::object());
    for (const json& child : changes.value("children", json::array()))
        object["children"].push_back(child);
    // merge_patch replaces arrays whole, so a "children" key left in here would push out the
    // children that the object already had.
    for (const char* key : {"template", "overrides", "children"})
        changes.erase(key);
    object.merge_patch(changes);
    // Overrides come last, so that their paths can also reach the children appended above.
    for (const auto& entry : overrides.items())
        Apply(Descendant(object, entry.key()), entry.value());
}

/// A member of a vector that may be absent, short, or one number for all.
double Member(const json& object, const char* key, std::size_t index, double fallback) {
    const json vector = object.value(key, json::array());
    if (vector.is_number())
        return vector;
    return index < vector.size() ? vector[index].get<double>() : fallback;
}

/// The largest level of a baked picture, in cairo's order of premultiplied channels.
cairo_surface_t* Surface(const Engine::MipmapFile::Level& full) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, full.width, full.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        return surface;
    unsigned char* rows = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint8_t* source = full.rgba.data();
    for (int y = 0; y < full.height; ++y) {
        auto* target = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(stride) * y);
        // Cairo wants native 32-bit words with alpha on top: the RGBA bytes 10 20 30 40, in hex,
        // become 0x40102030. Nothing is multiplied here, so the level must hold premultiplied
        // colours already.
        for (int x = 0; x < full.width; ++x, source += 4)
            target[x] = std::uint32_t{source[3]} << 24 | std::uint32_t{source[0]} << 16 | source[1] << 8 | source[2];
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace

const json& Stamps::ReadJson(const Path& file) {
    if (!documents.contains(file)) {
        const std::string text = ReadFile(content / (file.string() + ".json"));
        // The right side is evaluated first, so a failed parse leaves no empty document in the
        // cache.
        documents[file] = Blame(file, [&] { return json::parse(text, nullptr, true, true); });
    }
    return documents[file];
}

json Stamps::Template(const std::string& address) {
    return Blame(address, [&] { return Resolve(ReadJson("templates/" + address)); });
}

// Children are resolved first, then the template, and the object's own keys go on top. If the
// template has a scale of 1 and the object says 2, the result has 2.
json Stamps::Resolve(json object) {
    for (json& child : object["children"])
        child = Resolve(child);
    json resolved = object.contains("template") ? Template(object["template"]) : json::object();
    Apply(resolved, object);
    return resolved;
}

cairo_surface_t* Stamps::LoadPicture(const Path& file) {
    Picture& picture = pictures[file];
    if (!picture) {
        try {
            picture.reset(Surface(Engine::MipmapFile::Decode(ReadFile(content / file)).levels.front()));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("cannot read " + file.string() + ": " + error.what());
        }
    }
    // This stands outside the block above so that a failed surface, which stays in the cache,
    // throws on later calls too.
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot read " + file.string());
    return picture.get();
}

Stamp Stamps::OfSprite(const std::string& address, const cairo_matrix_t& frame, int order, double z) {
    Stamp stamp{nullptr, frame, order, z};
    // Puts the pivot at the origin and flips y, since pixel rows run downwards. Cairo applies the
    // later call to a point first: for 256 by 128 pixels, a central pivot and 128 pixels per unit,
    // the top left corner moves to (-128, -64) and is then scaled to (-1, 0.5).
    const auto anchor = [&](Point size, Point pivot, double pixelsPerUnit) {
        cairo_matrix_scale(&stamp.matrix, 1 / pixelsPerUnit, -1 / pixelsPerUnit);
        cairo_matrix_translate(&stamp.matrix, -size.x * pivot.x, size.y * (pivot.y - 1));
    };
    const std::size_t colon = address.find(':');
    if (colon == std::string::npos) {
        stamp.picture = LoadPicture("sprites/" + address);
        anchor(
            {1.0 * cairo_image_surface_get_width(stamp.picture), 1.0 * cairo_image_surface_get_height(stamp.picture)},
            {0.5, 0.5}, LonePicturePixelsPerUnit);
        return stamp;
    }

    const json& atlas = ReadJson("atlases/" + address.substr(0, colon));
    const json sprite = Blame(address, [&] { return atlas.at("sprites").at(address.substr(colon + 1)); });
    const json& rect = sprite["rect"];
    // The sprite is a view of its page's pixels. LoadPicture may add to this same map meanwhile,
    // but references into a std::map stay valid.
    Picture& picture = pictures[address];
    if (!picture) {
        const std::string page = atlas.at("pages").at(sprite["page"].get<std::size_t>()).at("file");
        picture.reset(
            cairo_surface_create_for_rectangle(LoadPicture("pages/" + page), rect[0], rect[1], rect[2], rect[3]));
    }
    stamp.picture = picture.get();
    anchor({rect[2], rect[3]}, {sprite["pivot"][0], sprite["pivot"][1]}, sprite["pixelsPerUnit"]);
    return stamp;
}

void Stamps::AddObject(std::vector<Stamp>& stamps, const json& object, const cairo_matrix_t& frame, int order,
                       double z) {
    // An order other than 0 replaces the sprite's own sortingOrder, here and in all descendants. A
    // faded sprite is skipped, but its children are still visited.
    const json renderer = object.value("/components/SpriteRenderer"_json_pointer, json::object());
    const std::string color = renderer.value("color", "");
    const bool isFadedOut = color.size() == 9 && color.ends_with("00");
    if (renderer.contains("sprite") && !isFadedOut)
        stamps.push_back(
            OfSprite(renderer["sprite"], frame, order != 0 ? order : renderer.value("sortingOrder", 0), z));

    for (const json& child : object.value("children", json::array())) {
        cairo_matrix_t inner = frame;
        cairo_matrix_translate(&inner, Member(child, "position", 0, 0), Member(child, "position", 1, 0));
        cairo_matrix_rotate(&inner, Member(child, "rotation", 2, 0) * std::numbers::pi / 180);
        cairo_matrix_scale(&inner, Member(child, "scale", 0, 1), Member(child, "scale", 1, 1));
        // An inactive child is left out with everything beneath it. Depth adds up on the way down.
        if (child.value("active", true))
            AddObject(stamps, child, inner, order, z + Member(child, "position", 2, 0));
    }
}

} // namespace Baker
