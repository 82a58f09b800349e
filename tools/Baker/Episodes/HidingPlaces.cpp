/*
 * Places the objects to find, in two stages. While the plan is read, Follow sets down what is laid
 * or stowed at once and only books what is to hide. TuckIn then runs once the scenery is complete:
 * it gathers the open nooks and lets each booking choose one. Both stages record the places in use
 * in the same list, which keeps later choices at a distance. Bookings refer to objects by index,
 * so they may be reordered and the objects may not.
 */
#include "Baker/Episodes/HidingPlaces.h"

#include "Baker/Core/Blame.h"

#include <fmt/core.h>

namespace Baker {
namespace {

constexpr double SmallestSize = 0.52;
constexpr double LargestSize = 0.6;
constexpr double LargestTurn = 22;
/// Far enough apart that one tap never finds two.
constexpr double LeastDistance = 1.2;
constexpr double FarthestNook = 2.5;
/// An object takes the loneliest of this many nooks, which spreads the objects over the map.
constexpr int NooksCompared = 7;
/// Where the animations in Interactables/ set down the object, from the feet of what opens.
constexpr Point Landing{0.9, -0.3};

} // namespace

bool HidingPlaces::Follow(const Line& line, Dice& dice) {
    if (line.Verb() == "hide")
        Book(line, dice);
    else if (line.Verb() == "lay")
        Lay(line, dice);
    else if (line.Verb() == "stow")
        Stow(line, dice);
    else
        return false;
    return true;
}

// The dice are thrown even if the line sets size and turn, because fallbacks are evaluated first.
// Setting one therefore leaves the throws for later lines unchanged. The reference holds only
// until the next object is added.
HiddenObject& HidingPlaces::Add(const Line& line, Dice& dice) {
    objects.push_back({.kind = line.Name(),
                       .size = line.Number("size", dice.Between(SmallestSize, LargestSize)),
                       .turn = line.Number("turn", std::round(dice.Between(-LargestTurn, LargestTurn)))});
    return objects.back();
}

void HidingPlaces::Book(const Line& line, Dice& dice) {
    line.Allow("count by size turn");
    std::vector<std::optional<Point>> wishes(line.Points().begin(), line.Points().end());
    // Each point is a wish for a nook near it, and the count adds wishes without a place. Two
    // points and count=3 make five objects; a negative count adds none.
    wishes.resize(wishes.size() + std::max(0L, std::lround(line.Number("count", 0))));
    for (const std::optional<Point>& near : wishes) {
        // The size is read before Add, so it is the index of the object about to be added.
        bookings.push_back({line, objects.size(), near});
        Add(line, dice);
    }
}

void HidingPlaces::Lay(const Line& line, Dice& dice) {
    line.Allow("lift size turn");
    for (const Point foot : line.Points(1)) {
        HiddenObject& object = Add(line, dice);
        // The point is where the object's lower edge rests, and y runs down. A foot at 10,20 with
        // lift 0.5 and size 0.6 puts the middle at 10,19.2.
        object.middle = foot - Point{0, line.Number("lift", 0) + object.size / 2};
        object.order = OrderAt(foot.y) + 1;
        Claim(Box::Around(object.middle, object.size));
    }
}

void HidingPlaces::Stow(const Line& line, Dice& dice) {
    line.Allow("in size turn");
    const std::vector<Point>& points = line.Points(1);
    const Piece holder{.prop = &workshop.PropNamed(line.Option("in")), .pose = {points.front()}};
    if (holder.prop->interactable.empty())
        throw std::runtime_error(holder.prop->name + " is not an interactable");
    scenery.CheckFooting(holder);
    Claim(holder.Bounds());

    HiddenObject& object = Add(line, dice);
    // Replaces the random size from Add: without size=, a stowed object gets the smallest one.
    object.size = line.Number("size", SmallestSize);
    object.holder = holder;
    object.stops.assign(points.begin() + 1, points.end());
    // The first point is the holder's, the others are its stops. Without stops, a holder at 10,20
    // sets the object down at 10.9,19.7; otherwise it ends up at the last stop.
    object.middle = object.stops.empty() ? points.front() + Landing : points.back();
    object.order = object.stops.empty() ? holder.Order() : OrderAt(object.middle.y + object.size);
    for (const Point stop : object.stops)
        Claim(Box::Around(stop, 0.8));
    Claim(Box::Around(object.middle, object.size));
}

void HidingPlaces::Claim(const Box& area) {
    scenery.KeepInView(area);
    taken.push_back((area.min + area.max) * 0.5);
}

void HidingPlaces::TuckIn() {
    // Gathered once for all bookings. The spots point at pieces of the scenery, which must not
    // change until the loop is done.
    const std::vector<Spot> spots = OpenSpots();
    // Those that ask for a place choose first.
    std::stable_partition(bookings.begin(), bookings.end(), [](const Booking& each) { return each.near.has_value(); });
    for (const Booking& booking : bookings) {
        const Spot spot = Blame(booking.line.Place(), [&] { return Choose(booking, spots); });
        objects[booking.object].middle = spot.middle;
        objects[booking.object].order = spot.order;
        taken.push_back(spot.middle);
    }
}

std::vector<HidingPlaces::Spot> HidingPlaces::OpenSpots() const {
    std::vector<Spot> spots;
    for (const Piece& piece : scenery.Pieces()) {
        for (const Nook& nook : piece.prop->nooks) {
            const Spot spot{piece.pose.Locate(nook.offset), piece.Order() + (nook.inFront ? 1 : -1), &piece};
            if (piece.IsOnGround() && piece.pose.turn == 0 && IsOpen(spot))
                spots.push_back(spot);
        }
    }
    return spots;
}

bool HidingPlaces::IsOpen(const Spot& spot) const {
    // Tested with the largest size, so that the spot suits an object of any random size.
    const Box box = Box::Around(spot.middle, LargestSize);
    double covered = 0;
    for (const Piece& piece : scenery.Pieces()) {
        if (&piece == spot.host)
            continue;
        // Pieces in front may cover little of the object, and shares add up even where those
        // pieces overlap. For pieces behind, it is the object that must not cover them: a box of
        // 0.6 hides a piece of 0.5 entirely and is refused, but takes at most 6% of one that is 2
        // by 3.
        if (piece.Order() > spot.order)
            covered += box.ShareIn(piece.Bounds());
        else if (piece.Bounds().ShareIn(box) > 0.3)
            return false;
    }
    // Travellers count whatever their order is.
    for (const Route& route : scenery.Routes())
        covered += box.ShareIn(route.Traveller().Bounds());
    return covered < 0.1 && HidingArea.Grown(-LargestSize / 2).Contains(spot.middle);
}

double HidingPlaces::Loneliness(Point point) const {
    // Also the answer while nothing is taken yet.
    double nearest = MapSize;
    for (const Point other : taken)
        nearest = std::min(nearest, (point - other).Length());
    return nearest;
}

HidingPlaces::Spot HidingPlaces::Choose(const Booking& booking, std::vector<Spot> spots) const {
    const std::vector<std::string> hosts = booking.line.List("by");
    for (const std::string& host : hosts)
        workshop.PropNamed(host);
    // The spots are a copy, so what is struck out here is still there for the next booking.
    std::erase_if(spots, [&](const Spot& spot) {
        return Loneliness(spot.middle) < LeastDistance ||
               (booking.near && (spot.middle - *booking.near).Length() > FarthestNook) ||
               (!hosts.empty() && std::find(hosts.begin(), hosts.end(), spot.host->prop->name) == hosts.end());
    });
    if (spots.empty())
        throw std::runtime_error(fmt::format("no free nook is left for \"{}\"", booking.line.Name()));
    if (booking.near) {
        return *std::min_element(spots.begin(), spots.end(), [&](const Spot& a, const Spot& b) {
            return (a.middle - *booking.near).Length() < (b.middle - *booking.near).Length();
        });
    }

    // Drawing the kind of host first keeps the many trees from taking every object.
    std::map<std::string, std::vector<Spot>> byHost;
    for (const Spot& spot : spots)
        byHost[spot.host->prop->name].push_back(spot);
    // Dice of its own, made from the line and the object's index, keep this choice apart from the
    // throws for other lines.
    Dice dice{booking.line.Text() + std::to_string(booking.object)};
    // First a kind of host, then one of its nooks. With forty nooks at trees and one at a barrel,
    // the barrel has one chance in two. The map must not be empty, which the throw above ensures.
    const auto draw = [&] { return dice.Pick(std::next(byHost.begin(), dice.Below(byHost.size()))->second); };
    Spot best = draw();
    for (int drawn = 1; drawn < NooksCompared; ++drawn) {
        if (const Spot rival = draw(); Loneliness(rival.middle) > Loneliness(best.middle))
            best = rival;
    }
    return best;
}

} // namespace Baker
