#pragma once

#include "Baker/Episodes/Line.h"
#include "Baker/Episodes/Piece.h"
#include "Baker/Episodes/Shape.h"

namespace Baker {

/// A piece that travels: there and back, or always the same way, starting afresh at the end.
class Route {
public:
    Route(const Line& line, const Piece& piece);

    /// The piece, where it is when the episode begins.
    const Piece& Traveller() const { return traveller; }
    const Shape& Way() const { return way; }
    bool IsOneWay() const { return oneWay; }
    /// The animation that moves the child "Body" of a traveller.
    nlohmann::json Animation() const;

private:
    /// How far along the way the traveller is, some seconds into a round.
    double ProgressAt(double time) const;
    /// The seconds into a round at which the traveller turns a corner, stops or sets off.
    std::vector<double> Moments() const;
    double RoundTime() const { return (oneWay ? 1 : 2) * (travelTime + pause); }

    Piece traveller;
    Shape way;
    bool oneWay;
    double travelTime;
    double pause;
    double headStart; ///< Seconds of the round that have passed when the episode begins.
};

/// A number as episodes and animations hold it.
inline double Rounded(double value) {
    return std::round(value * 1000) / 1000 + 0.0; // Adding 0 turns -0 into 0.
}

} // namespace Baker
