#pragma once

#include <algorithm>
#include <cmath>

namespace Baker {

/// The side of an episode, in units.
constexpr double MapSize = 32;
/// Drawings have this many of their own units to one of the map.
constexpr double ArtUnits = 100;

/// A place on the map, from its top left corner with y down. Plans use only arithmetic and square roots on these,
/// which give the same bits on every machine.
struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double Dot(Point other) const { return x * other.x + y * other.y; }
    double Length() const { return std::sqrt(Dot(*this)); }
};

/// Where the map's top left corner lies in the game's world, whose y points up.
constexpr Point WorldCorner{-24, 9};

inline Point ToWorld(Point place) {
    return {WorldCorner.x + place.x, WorldCorner.y - place.y};
}

inline Point FromWorld(Point position) {
    return {position.x - WorldCorner.x, WorldCorner.y - position.y};
}

/// An upright rectangle on the map.
struct Box {
    Point min;
    Point max;

    static Box Around(Point middle, double side) { return Box{middle, middle}.Grown(side / 2); }

    Box Grown(double margin) const { return {min - Point{margin, margin}, max + Point{margin, margin}}; }
    /// The smallest box that also holds a point.
    Box With(Point at) const {
        return {{std::min(min.x, at.x), std::min(min.y, at.y)}, {std::max(max.x, at.x), std::max(max.y, at.y)}};
    }
    double Area() const { return std::max(0.0, max.x - min.x) * std::max(0.0, max.y - min.y); }
    bool Contains(Point at) const { return at.x >= min.x && at.x <= max.x && at.y >= min.y && at.y <= max.y; }

    /// How much of this box lies in the other, from 0 to 1.
    double ShareIn(const Box& other) const {
        const Box both{{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                       {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
        return both.Area() / Area();
    }
};

constexpr Box WholeMap{{0, 0}, {MapSize, MapSize}};
/// Where objects, and the places that are tapped to reach them, may lie. The view brings every part of the map out from
/// under the HUD, so this only keeps hiding places off the rim of the world, the more so where the HUD stands.
constexpr Box HidingArea{{1.5, 1.6}, {MapSize - 0.6, MapSize - 2}};

} // namespace Baker
