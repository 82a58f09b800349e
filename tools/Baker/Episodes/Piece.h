#pragma once

#include "Baker/Episodes/Prop.h"

namespace Baker {

/// How a prop or a vignette is set down.
struct Pose {
    Point feet;
    double size = 1;
    bool mirrored = false;
    double lift = 0; ///< It is drawn this much higher, but sorted by its feet.
    double turn = 0; ///< Degrees counter-clockwise.
    bool inSky = false;

    /// Where a point that is given from the feet is drawn.
    Point Locate(Point offset) const {
        return feet + Point{(mirrored ? -offset.x : offset.x) * size, offset.y * size - lift};
    }
};

/// The sorting order of what has its feet at a depth. Neighbouring depths leave room for objects to be tucked between.
inline int OrderAt(double y) {
    return -29000 + 4 * static_cast<int>(std::lround((std::clamp(y, -2.0, MapSize + 4) + 2) * 100));
}

/// A prop in its place.
struct Piece {
    static constexpr int SkyOrder = 50;

    const Prop* prop = nullptr;
    std::size_t variant = 0;
    Pose pose;
    bool hasChosenVariant = false; ///< The plan asked for this variant by its number.
    bool isFiller = false;         ///< Other fillers may stand in front of it.

    int Order() const { return pose.inSky ? SkyOrder : OrderAt(pose.feet.y); }
    bool IsOnGround() const { return pose.lift == 0 && !pose.inSky; }
    /// Boxes are symmetric, so mirroring leaves them alone.
    Box Bounds() const {
        const Point origin = pose.Locate({});
        return {origin + prop->box.min * pose.size, origin + prop->box.max * pose.size};
    }
};

} // namespace Baker
