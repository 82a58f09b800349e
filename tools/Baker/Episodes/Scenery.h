#pragma once

#include "Baker/Episodes/Ground.h"
#include "Baker/Episodes/Route.h"
#include "Baker/Episodes/Workshop.h"

namespace Baker {

/// All that stands and travels on the ground of an episode.
class Scenery {
public:
    Scenery(const Ground& ground, const Workshop& workshop) : ground(ground), workshop(workshop) {}

    /// Follows a `put`, `row` or `grid`. Throws if something would stand in water, or float on land.
    void Place(const Line& line, Dice& dice);
    void AddRoute(const Line& line, Dice& dice);
    /// Sets down as many as it is asked for, or as it finds room for without covering anything that matters.
    void Fill(const Line& line, Dice& dice);

    /// Fills put no feet here.
    void KeepFree(const Box& area) { freeAreas.push_back(area); }
    /// Fills put nothing here, and nothing in front of it.
    void KeepInView(const Box& area) { viewedAreas.push_back(area); }
    /// Throws if a piece stands on the wrong kind of surface.
    void CheckFooting(const Piece& piece) const;

    const std::vector<Piece>& Pieces() const { return pieces; }
    const std::vector<Route>& Routes() const { return routes; }
    /// The body of a sketch of the shadows and the rings on water, which are part of the ground.
    std::string DrawShadows() const;

private:
    void Add(const Group& group);
    bool Suits(const Piece& piece, const std::vector<const Surface*>& surfaces) const;
    bool HasRoom(const Piece& piece, double gap) const;

    const Ground& ground;
    const Workshop& workshop;
    std::vector<Piece> pieces;
    std::map<const Prop*, std::size_t> dealt; ///< How many variants of each prop have been handed out.
    std::vector<Route> routes;
    std::vector<Box> freeAreas;
    std::vector<Box> viewedAreas;
};

} // namespace Baker
