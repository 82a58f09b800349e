/*
 * Judges a baked episode object by object and collects every fault it meets instead of stopping at
 * the first, so an empty result means that all the tests passed.
 */
#include "Baker/Episodes/Fairness.h"

#include <fmt/core.h>

namespace Baker {
namespace {

constexpr double LeastVisibleShare = 0.5;

std::string Describe(const BakedEpisode::Object& object) {
    return fmt::format("{} at {:.1f},{:.1f}", object.kind, object.middle.x, object.middle.y);
}

// Tests the middle of the object, not its rim. An object without taps passes the second part.
bool IsInHidingArea(const BakedEpisode::Object& object) {
    return HidingArea.Contains(object.middle) &&
           std::all_of(object.taps.begin(), object.taps.end(), [](Point tap) { return HidingArea.Contains(tap); });
}

} // namespace

std::vector<std::string> FindUnfairness(const BakedEpisode& episode) {
    std::vector<std::string> faults;
    const std::vector<BakedEpisode::Object>& objects = episode.Objects();
    for (auto object = objects.begin(); object != objects.end(); ++object) {
        // Negated so that a share that is not a number is reported as well.
        if (const double share = episode.VisibleShare(*object); !(share >= LeastVisibleShare))
            faults.push_back(fmt::format("{} shows only {:.0f}%", Describe(*object), share * 100));
        if (!IsInHidingArea(*object))
            faults.push_back(Describe(*object) + " is too near the edge");
        // Looking only at earlier objects names each pair once. Boxes that merely touch share no
        // area and pass.
        for (auto other = objects.begin(); other != object; ++other) {
            if (Box::Around(object->middle, object->size).ShareIn(Box::Around(other->middle, other->size)) > 0)
                faults.push_back(Describe(*object) + " overlaps " + Describe(*other));
        }
    }
    return faults;
}

} // namespace Baker
