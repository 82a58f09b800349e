#pragma once

#include "Baker/Episodes/Line.h"

namespace Baker {

/// What a piece of ground is made of: a line of plans/surfaces.list.
struct Surface {
    /// A line around a shape or along the middle of a way.
    struct Stroke {
        double width = 0;
        std::string color;
        std::string dashes;
    };

    /// A small drawing that is strewn over the surface.
    struct Strewing {
        std::string art;
        double density = 0; ///< To a square unit.
    };

    explicit Surface(const Line& line);

    /// How far the widest rim reaches beyond the shape.
    double Reach() const { return rims.empty() ? 0 : rims.front().width; }

    std::string name;
    std::vector<std::string> paints; ///< A colour, and perhaps a pattern over it.
    std::vector<std::string> wallPaints;
    double drop = 0;          ///< The height of the wall beneath a raised surface.
    std::vector<Stroke> rims; ///< The widest first.
    std::vector<Stroke> stripes;
    std::vector<Strewing> strewings;
    bool wet = false;
};

} // namespace Baker
