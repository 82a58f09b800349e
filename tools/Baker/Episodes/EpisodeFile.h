#pragma once

#include "Baker/Episodes/Plan.h"

#include <array>

namespace Baker {

/// One of the four pictures of the ground.
struct Quarter {
    const char* field; ///< In the episode file.
    Point corner;

    std::string PictureName(const std::string& episode) const { return episode + "_" + field; }
};

constexpr double QuarterSize = MapSize / 2;
constexpr std::array<Quarter, 4> Quarters{{{"bgTopLeft", {0, 0}},
                                           {"bgTopRight", {QuarterSize, 0}},
                                           {"bgBtmLeft", {0, QuarterSize}},
                                           {"bgBtmRight", {QuarterSize, QuarterSize}}}};

/// Writes the episode file of a plan, and a template and an animation for each of its routes.
void WriteEpisodeFile(Job& job, const Plan& plan);

} // namespace Baker
