#include "Baker/Episodes/Plan.h"

namespace Baker {
namespace {

/// Fills leave this much room for a marking on the ground.
constexpr double MarkingSize = 1.7;

} // namespace

Plan::Plan(Job& job, const Path& source) : name(source.stem()), ground(job), workshop(job) {
    std::vector<Line> lines = Line::ReadAll(job, source);
    // Fills take the room that everything else has left.
    std::stable_partition(lines.begin(), lines.end(), [](const Line& line) { return line.Verb() != "fill"; });
    std::string mistakes;
    for (const Line& line : lines) {
        try {
            Follow(line);
        } catch (const std::exception& error) {
            mistakes.append("\n  ").append(line.Place()).append(": ").append(error.what());
        }
    }
    if (!mistakes.empty())
        throw std::runtime_error("the plan has mistakes:" + mistakes);
    hidingPlaces.TuckIn();
}

void Plan::Follow(const Line& line) {
    // Each line has dice of its own, so that changing one leaves the others' choices alone.
    Dice dice{name + line.Text()};
    if (line.Verb() == "use")
        workshop.Use(line.Name());
    else if (line.Verb() == "clear")
        scenery.KeepFree(line.Corners());
    else if (line.Verb() == "route")
        scenery.AddRoute(line, dice);
    else if (line.Verb() == "fill")
        scenery.Fill(line, dice);
    else if (!ground.Follow(line) && !hidingPlaces.Follow(line, dice))
        scenery.Place(line, dice);

    if (line.Verb() == "paint") {
        for (const Point at : line.Points())
            scenery.KeepFree(Box::Around(at, MarkingSize * line.Number("size", 1)));
    }
}

} // namespace Baker
