#pragma once

#include "Baker/Episodes/Dice.h"
#include "Baker/Episodes/Piece.h"
#include "Baker/Episodes/PropSet.h"

#include <list>

namespace Baker {

/// Turns the names in a plan into pieces, from the prop lists that the plan uses and from the vignettes.
class Workshop {
public:
    explicit Workshop(Job& job);

    /// A name is looked up in the lists in the order in which they were added.
    void Use(const std::string& setName);
    /// Throws for an unknown name.
    const Prop& PropNamed(const std::string& name) const;

    /// The pieces for one of the alternatives in `names`: a prop, a variant such as `stall.2`, or a vignette.
    std::vector<Piece> Make(const std::string& names, const Pose& pose, Dice& dice) const;
    /// The pieces that a `put`, `row`, `ring` or `grid` asks for. Its points are measured from `frame`.
    std::vector<Piece> Arrange(const Line& line, const Pose& frame, Dice& dice) const;

private:
    Job& job;
    std::list<PropSet> sets; ///< Pieces point into them.
    std::map<std::string, std::vector<Line>> vignettes;
    mutable int depth = 0; ///< Of the vignettes being made, to catch one that holds itself.
};

} // namespace Baker
