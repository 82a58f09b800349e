/*
 * Builds outlines and ways as chains of straight pieces, and measures along and around them.
 * Curves and ovals are broken into short pieces when they are made, so the measuring methods need
 * to handle nothing but straight ones. A closed shape repeats its first point at the end, which
 * lets them walk over neighbouring pairs without a special case for the last edge.
 */
#include "Baker/Episodes/Shape.h"

#include <fmt/core.h>

#include <limits>

namespace Baker {
namespace {

constexpr int PiecesPerCurve = 12;
// The circle starts with 4 points and doubles, so this has to be 4 times a power of two to be met
// exactly.
constexpr std::size_t PiecesPerOval = 64;

/// A Catmull-Rom curve from b to c.
Point Curve(Point a, Point b, Point c, Point d, double t) {
    // Gives b at t = 0 and c at t = 1. The outer points a and d only bend the curve between them.
    return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

double DistanceToPiece(Point point, Point from, Point to) {
    const Point piece = to - from;
    const double squared = piece.Dot(piece);
    // Clamping keeps the nearest point on the piece: from 0,0 to 4,0, the point 6,0 is 2 away. A
    // piece without length counts as a single point.
    const double along = squared > 0 ? std::clamp((point - from).Dot(piece) / squared, 0.0, 1.0) : 0;
    return (point - from - piece * along).Length();
}

/// Halves angles, since sines differ in their last bit from one library to the next.
std::vector<Point> UnitCircle() {
    std::vector<Point> circle{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    while (circle.size() < PiecesPerOval) {
        std::vector<Point> finer;
        for (std::size_t index = 0; index < circle.size(); ++index) {
            const Point between = circle[index] + circle[(index + 1) % circle.size()];
            finer.insert(finer.end(), {circle[index], between * (1 / between.Length())});
        }
        circle = finer;
    }
    return circle;
}

} // namespace

Shape::Shape(std::vector<Point> corners, bool closed)
    : points(std::move(corners)), closed(closed), bounds{points.front(), points.front()} {
    // There must be at least one corner, as the bounds start from the first.
    if (closed)
        points.push_back(points.front());
    for (const Point point : points)
        bounds = bounds.With(point);
}

Shape Shape::Straight(std::vector<Point> points, bool closed) {
    return {std::move(points), closed};
}

Shape Shape::Smooth(const std::vector<Point>& points, bool closed) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int index) {
        // A closed shape wraps around, and adding the count keeps index -1 from going negative. An
        // open one repeats its end points as the missing neighbours.
        return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    std::vector<Point> curve;
    for (int index = 0; index < (closed ? count : count - 1); ++index) {
        for (int piece = 0; piece < PiecesPerCurve; ++piece) {
            const double t = static_cast<double>(piece) / PiecesPerCurve;
            curve.push_back(Curve(at(index - 1), at(index), at(index + 1), at(index + 2), t));
        }
    }
    // t stops short of 1, so the last point of an open curve has to be added. Three points make
    // two curves and 25 points.
    if (!closed)
        curve.push_back(points.back());
    return {curve, closed};
}

Shape Shape::Rectangle(const Box& box) {
    return {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}, true};
}

Shape Shape::Oval(Point middle, Point radii) {
    std::vector<Point> points = UnitCircle();
    for (Point& point : points)
        point = middle + Point{point.x * radii.x, point.y * radii.y};
    return {points, true};
}

Shape Shape::Moved(Point offset) const {
    Shape moved = *this;
    for (Point& point : moved.points)
        point = point + offset;
    moved.bounds = {bounds.min + offset, bounds.max + offset};
    return moved;
}

double Shape::Length() const {
    double length = 0;
    for (std::size_t index = 1; index < points.size(); ++index)
        length += (points[index] - points[index - 1]).Length();
    return length;
}

Point Shape::At(double distance) const {
    for (std::size_t index = 1; index < points.size(); ++index) {
        const Point piece = points[index] - points[index - 1];
        // With pieces of 3 and 4, a distance of 5 ends up 2 into the second, at its middle. Pieces
        // without length are passed over, so nothing is divided by zero, and a distance beyond the
        // end gives the last point.
        if (distance < piece.Length())
            return points[index - 1] + piece * (distance / piece.Length());
        distance -= piece.Length();
    }
    return points.back();
}

double Shape::DistanceTo(Point point) const {
    double nearest = std::numeric_limits<double>::max();
    for (std::size_t index = 1; index < points.size(); ++index)
        nearest = std::min(nearest, DistanceToPiece(point, points[index - 1], points[index]));
    // Inside a closed shape the distance is negative, so it falls steadily from outside to inside.
    return closed && Encloses(point) ? -nearest : nearest;
}

bool Shape::Encloses(Point point) const {
    bool inside = false;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const Point a = points[index - 1];
        const Point b = points[index];
        // Counts the edges to the right of the point, and an odd number means inside. Comparing
        // with > on both ends counts a shared corner once and skips level edges, which would
        // divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

std::string Shape::PathData() const {
    std::string data = "M";
    // In SVG, further pairs after an M are lines, so they need no letter of their own.
    for (const Point point : points)
        data += fmt::format(" {:.1f} {:.1f}", point.x * ArtUnits, point.y * ArtUnits);
    return closed ? data + "Z" : data;
}

} // namespace Baker
