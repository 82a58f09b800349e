/*
 * Reads the vignettes once, and then turns names and plan lines into placed pieces. Arrange finds
 * the places of a line and calls Make for each, and Make either picks a picture of a prop or goes
 * through MakeVignette back to Arrange, with the pose of the outer piece as the new frame. The
 * constructor rules out endless nesting, which that recursion relies on. Prop sets must be added
 * through Use before their props can be made.
 */
#include "Baker/Episodes/Workshop.h"

#include "Baker/Core/Blame.h"
#include "Baker/Episodes/Shape.h"

#include <fmt/core.h>

namespace Baker {
namespace {

std::vector<Point> Spaced(const Shape& shape, double step) {
    if (step <= 0)
        throw std::runtime_error("a step must be more than 0");
    // The step is stretched or shrunk so that both ends get a point: a length of 10 and a step of
    // 3 give 3 gaps and 4 points, 3.33 apart. Even a very short shape gets 2 points.
    const long gaps = std::max(1L, std::lround(shape.Length() / step));
    std::vector<Point> points;
    for (long index = 0; index <= gaps; ++index)
        points.push_back(shape.At(shape.Length() * static_cast<double>(index) / static_cast<double>(gaps)));
    return points;
}

std::vector<Point> Grid(const Box& box, Point step) {
    std::vector<Point> points;
    // The left edge gives the start of each row, so a box of 4 by 2 with a step of 2 by 1 gives 3
    // rows of 3 points.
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
    if (line.Verb() == "grid")
        return Grid(line.Corners(), line.Pair("step"));
    throw std::runtime_error(fmt::format("unknown verb \"{}\"", line.Verb()));
}

} // namespace

Workshop::Workshop(Job& job) : job(job) {
    for (const Path& file : job.List("plans/vignettes")) {
        std::vector<Line>* current = nullptr;
        for (const Line& line : Line::ReadAll(job, file)) {
            // A repeated name falls through to the error, as does a line before the first vignette
            // of its file. The pointer stays valid while the map grows.
            if (line.Verb() == "vignette" && !vignettes.contains(line.Name()))
                current = &vignettes[line.Name()];
            else if (line.Verb() != "vignette" && current)
                current->push_back(line);
            else
                throw std::runtime_error(line.Place() + ": a vignette with a new name must begin here");
        }
    }
    for (const auto& vignette : vignettes)
        CheckNesting(vignette.first, 0);
}

void Workshop::CheckNesting(const std::string& name, std::size_t depth) const {
    // A chain without repeats visits at most vignettes.size() names, at depths from 0 to one less,
    // so a greater depth proves a loop. Each alternative is followed, since the dice may pick any
    // of them.
    if (depth > vignettes.size())
        throw std::runtime_error(name + " holds itself");
    for (const Line& line : vignettes.at(name)) {
        for (const std::string& member : Split(line.Name(), '|')) {
            if (vignettes.contains(member))
                CheckNesting(member, depth + 1);
        }
    }
}

void Workshop::Use(const std::string& setName) {
    // Make looks among the vignettes first, so a prop with the same name could never be reached.
    for (const auto& prop : sets.emplace_back(job, setName).Props()) {
        if (vignettes.contains(prop.first))
            throw std::runtime_error(fmt::format("\"{}\" is both a prop and a vignette", prop.first));
    }
}

const Prop& Workshop::PropNamed(const std::string& name) const {
    for (const PropSet& set : sets) {
        if (set.Props().contains(name))
            return set.Props().at(name);
    }
    throw std::runtime_error(fmt::format("there is no prop \"{}\"", name));
}

std::string Workshop::Choose(const std::string& names, Dice& dice) {
    if (names.empty())
        throw std::runtime_error("the name of a prop is missing");
    return dice.Pick(Split(names, '|'));
}

Group Workshop::Make(const std::string& names, const Pose& pose, Dice& dice) const {
    const std::string name = Choose(names, dice);
    if (vignettes.contains(name))
        return MakeVignette(name, pose, dice);

    const std::size_t dot = name.find('.');
    const Prop& prop = PropNamed(name.substr(0, dot));
    // "stall.2" asks for the second picture, which has index 1. Without a dot the number is 1, so
    // a prop with no variants fails the check below before the dice are asked to choose among
    // none.
    const double number = dot == std::string::npos ? 1 : ParseNumber(name.substr(dot + 1));
    if (number < 1 || number > static_cast<double>(prop.variants.size()))
        throw std::runtime_error(fmt::format("there is no picture for \"{}\"", name));
    const std::size_t variant =
        dot == std::string::npos ? dice.Below(prop.variants.size()) : static_cast<std::size_t>(number) - 1;
    return {{&prop, variant, pose, dot != std::string::npos}};
}

Group Workshop::MakeVignette(const std::string& name, const Pose& pose, Dice& dice) const {
    Group pieces;
    for (const Line& line : vignettes.at(name)) {
        for (const Group& group : Blame(line.Place(), [&] { return Arrange(line, pose, dice); }))
            pieces.insert(pieces.end(), group.begin(), group.end());
    }
    return pieces;
}

std::vector<Group> Workshop::Arrange(const Line& line, const Pose& frame, Dice& dice) const {
    line.Allow("right mixed size lift turn sky step loose");
    const double loose = line.Number("loose", 0);
    std::vector<Group> groups;
    for (const Point place : PlacesOf(line)) {
        const Point strayed = place + dice.Within(Box::Around({}, 2 * loose));
        const bool facesRight = line.Has("mixed") ? dice.Toss() : line.Has("right");
        // Size multiplies and lift adds up through nested frames: in a frame of size 2 and lift 1,
        // a line with size 1.5 and lift 0.5 gives 3 and 2. A mirrored frame flips both the facing
        // and the sign of the turn.
        const Pose pose{.feet = frame.Locate(strayed) + Point{0, frame.lift},
                        .size = frame.size * line.Number("size", 1),
                        .mirrored = facesRight != frame.mirrored,
                        .lift = frame.lift + frame.size * line.Number("lift", 0),
                        .turn = line.Number("turn", 0) * (frame.mirrored ? -1 : 1),
                        .inSky = frame.inSky || line.Has("sky")};
        groups.push_back(Make(line.Name(), pose, dice));
    }
    return groups;
}

} // namespace Baker
