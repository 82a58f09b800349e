#pragma once

#include "Baker/Episodes/ArtBook.h"

namespace Baker {

/// Where a prop may stand.
enum class Footing { Land, Water, Anywhere };

/// A place on a prop where an object can be tucked in.
struct Nook {
    Point offset; ///< Of the object's middle from the prop's feet.
    bool inFront = false;
};

/// A thing that plans can place. It is drawn facing left, with its feet at the origin.
struct Prop {
    std::string set;
    std::string name;
    std::vector<Sketch> variants;
    Box box;           ///< Roughly what it covers. Layouts go by this, never by pixels, which depend on the renderer.
    double foot = 0;   ///< The width of the ground that it takes up.
    double shadow = 0; ///< The width of its shadow.
    Footing footing = Footing::Land;
    std::string motion;       ///< If set, the animation in Scenery/ that it plays where it stands.
    std::string gait;         ///< The animation in Scenery/Gaits/ that it plays on a route.
    std::string interactable; ///< If set, the template in Interactables/ that stands for it.
    std::vector<Nook> nooks;

    std::string AtlasName() const { return "Scenery_" + set; }
    std::string SpriteName(std::size_t variant) const {
        return variants.size() == 1 ? name : name + "_" + std::to_string(variant + 1);
    }
    std::string SpriteAddress(std::size_t variant) const { return AtlasName() + ":" + SpriteName(variant); }
    std::string TemplateAddress(std::size_t variant) const { return "Scenery/" + set + "/" + SpriteName(variant); }
};

} // namespace Baker
