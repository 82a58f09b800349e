#pragma once

#include "Baker/Core/Files.h"
#include "Baker/Episodes/Geometry.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace Baker {

class Stamps;
struct Stamp;

/// What a portrait screen shows at the game's first zoom.
Box ScreenAround(Point middle);

/// An episode file of a content folder, hand-written or not, put together as the game would show it.
class BakedEpisode {
public:
    /// A hidden object, where it can be found: after its interactable, if any, has given it up.
    struct Object {
        std::string kind;
        Point middle;
        double size = 0;
        std::vector<Point> taps; ///< Where the player taps its interactable first.
        std::size_t stamp = 0;
    };

    BakedEpisode(const Path& content, const std::string& name);
    ~BakedEpisode();

    const std::vector<Object>& Objects() const { return objects; }
    std::size_t SceneryCount() const { return sceneryCount; }
    /// How much of an object's picture shows, from 0 to 1.
    double VisibleShare(const Object& object) const;

    /// With `marks`, the objects are ringed and a grid helps to read off places.
    void WritePreview(const Path& file, const Box& area, bool marks) const;

private:
    void AddGroup(const nlohmann::json& group);
    void AddInteractable(const nlohmann::json& entry);
    Object& Held(const nlohmann::json& reference);
    Point OpenedPlace(const nlohmann::json& interactable);

    std::unique_ptr<Stamps> source;
    std::vector<Stamp> stamps; ///< In the order in which the game makes them.
    std::vector<Object> objects;
    std::size_t sceneryCount = 0;
};

} // namespace Baker
