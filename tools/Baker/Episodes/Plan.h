#pragma once

#include "Baker/Episodes/HidingPlaces.h"

namespace Baker {

/// A plan, read and laid out: its ground, its scenery and its hidden objects.
class Plan {
public:
    Plan(Job& job, const Path& source);
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;

    const std::string& Name() const { return name; }
    const std::vector<Piece>& Pieces() const { return scenery.Pieces(); }
    const std::vector<Route>& Routes() const { return scenery.Routes(); }
    const std::vector<HiddenObject>& Objects() const { return hidingPlaces.Objects(); }
    Sketch SketchGround() const { return {ground.Draw() + scenery.DrawShadows()}; }

private:
    void Follow(const Line& line);

    std::string name;
    Ground ground;
    Workshop workshop;
    Scenery scenery{ground, workshop};
    HidingPlaces hidingPlaces{scenery, workshop};
};

} // namespace Baker
