#include "Baker/Episodes/Workshop.h"

#include "Baker/Core/Blame.h"
#include "Baker/Episodes/Shape.h"

#include <fmt/core.h>

namespace Baker {
namespace {

constexpr int DeepestVignette = 8;

std::vector<Point> Spaced(const Shape& shape, double step) {
    if (step <= 0)
        throw std::runtime_error("a step must be more than 0");
    const long gaps = std::max(1L, std::lround(shape.Length() / step));
    std::vector<Point> points;
    for (long index = 0; index < gaps + (shape.IsClosed() ? 0 : 1); ++index)
        points.push_back(shape.At(shape.Length() * static_cast<double>(index) / static_cast<double>(gaps)));
    return points;
}

std::vector<Point> Grid(const Box& box, Point step) {
    std::vector<Point> points;
    for (const Point start : Spaced(Shape::Straight({box.min, {box.min.x, box.max.y}}, false), step.y)) {
        const std::vector<Point> row = Spaced(Shape::Straight({start, {box.max.x, start.y}}, false), step.x);
        points.insert(points.end(), row.begin(), row.end());
    }
    return points;
}

std::vector<Point> PlacesOf(const Line& line) {
    if (line.Verb() == "put")
        return line.Points(1);
    if (line.Verb() == "row")
        return Spaced(Shape::Smooth(line.Points(2), false), line.Number("step"));
    if (line.Verb() == "ring")
        return Spaced(Shape::Oval(line.Points(1)[0], line.Pair("radii")), line.Number("step"));
    if (line.Verb() == "grid")
        return Grid(line.Corners(), line.Pair("step"));
    throw std::runtime_error(fmt::format("unknown verb \"{}\"", line.Verb()));
}

} // namespace

Workshop::Workshop(Job& job) : job(job) {
    for (const Path& file : job.List("plans/vignettes")) {
        std::vector<Line>* current = nullptr;
        for (const Line& line : Line::ReadAll(job, file)) {
            if (line.Verb() == "vignette" && !vignettes.contains(line.Name()))
                current = &vignettes[line.Name()];
            else if (line.Verb() != "vignette" && current)
                current->push_back(line);
            else
                throw std::runtime_error(line.Place() + ": a vignette with a new name must begin here");
        }
    }
}

void Workshop::Use(const std::string& setName) {
    sets.emplace_back(job, setName);
}

const Prop& Workshop::PropNamed(const std::string& name) const {
    for (const PropSet& set : sets) {
        if (set.Props().contains(name))
            return set.Props().at(name);
    }
    throw std::runtime_error(fmt::format("there is no prop \"{}\"", name));
}

std::vector<Piece> Workshop::Make(const std::string& names, const Pose& pose, Dice& dice) const {
    if (names.empty())
        throw std::runtime_error("the name of a prop is missing");
    const std::string name = dice.Pick(Split(names, '|'));
    if (vignettes.contains(name)) {
        if (++depth > DeepestVignette)
            throw std::runtime_error(name + " holds itself");
        std::vector<Piece> pieces;
        for (const Line& line : vignettes.at(name)) {
            const std::vector<Piece> more = Blame(line.Place(), [&] { return Arrange(line, pose, dice); });
            pieces.insert(pieces.end(), more.begin(), more.end());
        }
        --depth;
        return pieces;
    }

    const std::size_t dot = name.find('.');
    const Prop& prop = PropNamed(name.substr(0, dot));
    const double number = dot == std::string::npos ? 1 : ParseNumber(name.substr(dot + 1));
    if (number < 1 || number > static_cast<double>(prop.variants.size()))
        throw std::runtime_error(fmt::format("there is no picture for \"{}\"", name));
    const std::size_t variant =
        dot == std::string::npos ? dice.Below(prop.variants.size()) : static_cast<std::size_t>(number) - 1;
    return {{&prop, variant, pose, dot != std::string::npos}};
}

std::vector<Piece> Workshop::Arrange(const Line& line, const Pose& frame, Dice& dice) const {
    line.Allow("right mixed size lift turn sky step radii loose");
    const double loose = line.Number("loose", 0);
    std::vector<Piece> pieces;
    for (const Point place : PlacesOf(line)) {
        const Point strayed = place + dice.Within(Box::Around({}, 2 * loose));
        const bool facesRight = line.Has("mixed") ? dice.Toss() : line.Has("right");
        const Pose pose{.feet = frame.Locate(strayed) + Point{0, frame.lift},
                        .size = frame.size * line.Number("size", 1),
                        .mirrored = facesRight != frame.mirrored,
                        .lift = frame.lift + frame.size * line.Number("lift", 0),
                        .turn = line.Number("turn", 0) * (frame.mirrored ? -1 : 1),
                        .inSky = frame.inSky || line.Has("sky")};
        const std::vector<Piece> more = Make(line.Name(), pose, dice);
        pieces.insert(pieces.end(), more.begin(), more.end());
    }
    return pieces;
}

} // namespace Baker
