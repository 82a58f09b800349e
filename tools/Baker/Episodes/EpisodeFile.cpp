/*
 * Turns a plan into the episode JSON that BakedEpisode can read back. Hidden objects are gathered
 * into one group for each kind, while pieces and routes become scenery entries that name a
 * template by its address. Placements go through ToWorld and Rounded, so the file holds world
 * positions, not those of the map.
 */
#include "Baker/Episodes/EpisodeFile.h"

#include "Baker/Episodes/SceneryTemplates.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Baker {
namespace {

using nlohmann::ordered_json;

/// Of an interactable that flees, in units a second.
constexpr double FleeingSpeed = 3.2;

ordered_json Placement(Point place, Point scale, double turn, int order) {
    const Point position = ToWorld(place);
    return {{"x", Rounded(position.x)},   {"y", Rounded(position.y)},  {"scaleX", Rounded(scale.x)},
            {"scaleY", Rounded(scale.y)}, {"rotation", Rounded(turn)}, {"orderInLayer", order}};
}

ordered_json Entry(const std::string& address, const Piece& piece) {
    const Pose& pose = piece.pose;
    // Mirroring negates x alone: size 1.5 gives the scale (-1.5, 1.5).
    const Point scale{pose.mirrored ? -pose.size : pose.size, pose.size};
    return {{"addressablePath", address}, {"obj", Placement(pose.Locate({}), scale, pose.turn, piece.Order())}};
}

ordered_json InteractableEntry(const HiddenObject& object, const Piece& holder, std::size_t index) {
    ordered_json entry = Entry("Interactables/" + holder.prop->interactable, holder);
    // Arguments are strings that hold JSON, hence the dump. The reference comes first and is there
    // even without stops, which is how BakedEpisode tells an object that stays from one that
    // flees.
    entry["args"].push_back(ordered_json{{"id", object.kind}, {"index", index}}.dump());
    Point from = holder.pose.feet;
    for (const Point stop : object.stops) {
        const Point position = ToWorld(stop);
        // The duration is for the leg from the previous stop, or from the holder's feet at first:
        // 6.4 units at 3.2 a second take 2 seconds.
        const ordered_json wayPoint{{"wayPointRef", {{"x", Rounded(position.x)}, {"y", Rounded(position.y)}, {"z", 0}}},
                                    {"duration", Rounded((stop - from).Length() / FleeingSpeed)}};
        entry["args"].push_back(wayPoint.dump());
        from = stop;
    }
    return entry;
}

void AddObjects(ordered_json& episode, const std::vector<HiddenObject>& objects) {
    std::map<std::string, std::size_t> groupOfKind;
    for (const HiddenObject& object : objects) {
        // A new kind gets the number of kinds so far and a known one keeps its own, so cat, fox,
        // cat give 0, 1, 0. Indexing the array one past its end then appends the new group.
        const std::size_t groupIndex = groupOfKind.emplace(object.kind, groupOfKind.size()).first->second;
        ordered_json& group = episode["hiddenGroups"][groupIndex];
        group["addressablePath"] = object.kind;
        // This must come before the object joins its group, since the group's size is then the
        // object's own index, from 0. BakedEpisode counts the same way in Held.
        if (object.holder)
            episode["interactableObject"].push_back(InteractableEntry(object, *object.holder, group["obj"].size()));
        group["obj"].push_back(Placement(object.middle, {object.size, object.size}, object.turn, object.order));
    }
}

} // namespace

void WriteEpisodeFile(Job& job, const Plan& plan) {
    ordered_json episode{{"name", plan.Name()}};
    for (const Quarter& quarter : Quarters)
        episode[quarter.field] = quarter.PictureName(plan.Name());
    // Made up front, so that a list with nothing in it is written as an empty array. BakedEpisode
    // throws if the first or second is absent.
    for (const char* list : {"hiddenGroups", "sceneObject", "interactableObject"})
        episode[list] = ordered_json::array();

    AddObjects(episode, plan.Objects());
    for (const Piece& piece : plan.Pieces())
        episode["sceneObject"].push_back(Entry(piece.prop->TemplateAddress(piece.variant), piece));
    // Routes are numbered from 1 in the plan's order, which gives each its own template address
    // within the episode.
    int number = 0;
    for (const Route& route : plan.Routes()) {
        const std::string address = fmt::format("Scenery/{}/Route_{}", plan.Name(), ++number);
        WriteRouteTemplate(job, address, route);
        episode["sceneObject"].push_back(Entry(address, route.Traveller()));
    }
    job.Write("episodes/" + plan.Name() + ".json", episode.dump() + '\n');
}

} // namespace Baker
