#pragma once

#include "Baker/Core/Files.h"
#include "Baker/Core/Owned.h"
#include "Baker/Episodes/Geometry.h"

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <map>

namespace Baker {

using Picture = Owned<cairo_surface_t, cairo_surface_destroy>;

/// One sprite where the game would draw it.
struct Stamp {
    cairo_surface_t* picture = nullptr;
    cairo_matrix_t matrix{}; ///< From the sprite's pixels to the map.
    int order = 0;
    double z = 0;

    bool IsBehind(const Stamp& other) const { return order != other.order ? order < other.order : z > other.z; }
};

/// Makes stamps from the atlases, pictures and templates of a baked content folder, and owns their pixels.
class Stamps {
public:
    explicit Stamps(Path content) : content(std::move(content)) {}

    /// Takes a path within the content folder, less its ending.
    const nlohmann::json& ReadJson(const Path& file);
    /// A template with those that it builds on, and its overrides, worked in.
    nlohmann::json Template(const std::string& address);

    /// `frame` leads from the sprite's own space, in units with y up, to the map.
    Stamp OfSprite(const std::string& address, const cairo_matrix_t& frame, int order, double z = 0);
    /// Adds the visible sprites of an object and its children, at rest.
    void AddObject(std::vector<Stamp>& stamps, const nlohmann::json& object, const cairo_matrix_t& frame, int order,
                   double z = 0);

private:
    nlohmann::json Resolve(nlohmann::json object);
    cairo_surface_t* LoadPicture(const Path& file);

    Path content;
    std::map<Path, nlohmann::json> documents;
    std::map<std::string, Picture> pictures;
};

} // namespace Baker
