#pragma once

#include "Baker/Episodes/Scenery.h"

#include <optional>

namespace Baker {

/// One object to find.
struct HiddenObject {
    std::string kind;
    Point middle;
    double size = 0;
    double turn = 0;
    int order = 0;
    std::optional<Piece> holder; ///< The interactable that gives it up.
    std::vector<Point> stops;    ///< Where that one flees to, if it does.
};

/// Finds places for the objects of an episode. Stored finds go by an object's position in its kind, so the objects
/// stay in the order of the plan's lines, wherever the scenery moves them.
class HidingPlaces {
public:
    HidingPlaces(Scenery& scenery, const Workshop& workshop) : scenery(scenery), workshop(workshop) {}

    /// Returns false if the line hides nothing. A `hide` only books its objects, until the scenery is complete.
    bool Follow(const Line& line, Dice& dice);
    /// Gives each booked object a nook.
    void TuckIn();

    const std::vector<HiddenObject>& Objects() const { return objects; }

private:
    struct Booking {
        Line line;
        std::size_t object = 0;
        std::optional<Point> near;
    };

    struct Spot {
        Point middle;
        int order = 0;
        const Piece* host = nullptr;
    };

    HiddenObject& Add(const Line& line, Dice& dice);
    void Book(const Line& line, Dice& dice);
    void Lay(const Line& line, Dice& dice);
    void Stow(const Line& line, Dice& dice);
    void Claim(const Box& area);

    std::vector<Spot> OpenSpots() const;
    bool IsOpen(const Spot& spot) const;
    double Loneliness(Point point) const;
    Spot Choose(const Booking& booking, std::vector<Spot> spots) const;

    Scenery& scenery;
    const Workshop& workshop;
    std::vector<HiddenObject> objects;
    std::vector<Booking> bookings;
    std::vector<Point> taken;
};

} // namespace Baker
