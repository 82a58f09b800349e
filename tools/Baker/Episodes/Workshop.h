#pragma once

#include "Baker/Episodes/Dice.h"
#include "Baker/Episodes/Piece.h"
#include "Baker/Episodes/PropSet.h"

#include <list>

namespace Baker {

/// A single prop, or all the pieces of a vignette.
using Group = std::vector<Piece>;

/// Turns the names in a plan into pieces, from the prop lists that the plan uses and from the vignettes.
class Workshop {
public:
    explicit Workshop(Job& job);

    /// A name is looked up in the lists in the order in which they were added.
    void Use(const std::string& setName);
    /// Throws for an unknown name.
    const Prop& PropNamed(const std::string& name) const;

    /// One of the alternatives in `a|b|c`.
    static std::string Choose(const std::string& names, Dice& dice);
    /// The pieces for one of the alternatives in `names`: a prop, a variant such as `stall.2`, or a vignette.
    Group Make(const std::string& names, const Pose& pose, Dice& dice) const;
    /// A group for each place of a `put`, `row` or `grid`. Its points are measured from `frame`.
    std::vector<Group> Arrange(const Line& line, const Pose& frame, Dice& dice) const;

private:
    void CheckNesting(const std::string& name, std::size_t depth) const;
    Group MakeVignette(const std::string& name, const Pose& pose, Dice& dice) const;

    Job& job;
    std::list<PropSet> sets; ///< Pieces point into them.
    std::map<std::string, std::vector<Line>> vignettes;
};

} // namespace Baker
