#pragma once

#include "Baker/Episodes/Geometry.h"

#include <string>
#include <vector>

namespace Baker {

/// A run of straight pieces on the map. A closed one stands for the area within it.
class Shape {
public:
    static Shape Straight(std::vector<Point> points, bool closed);
    /// A curve through all the points.
    static Shape Smooth(const std::vector<Point>& points, bool closed);
    static Shape Rectangle(const Box& box);
    static Shape Oval(Point middle, Point radii);

    Shape Moved(Point offset) const;

    bool IsClosed() const { return closed; }
    Box Bounds() const { return bounds; }
    double Length() const;
    /// The point that lies a distance along the outline.
    Point At(double distance) const;
    /// The distance to the outline, which is negative within a closed shape.
    double DistanceTo(Point point) const;
    /// The outline as the `d` of an SVG path, in the units of drawings.
    std::string PathData() const;

private:
    Shape(std::vector<Point> corners, bool closed);
    bool Encloses(Point point) const;

    std::vector<Point> points; ///< A closed shape ends with its first point.
    bool closed;
    Box bounds;
};

} // namespace Baker
