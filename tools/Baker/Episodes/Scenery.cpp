/*
 * Sets down what a plan asks for and then finds room for its fillers. Placed groups and fillers
 * alike go through one step that checks their footing, deals their variants and records them, and
 * later fillers are tested against those records. Travellers are kept apart from the standing
 * pieces, so only the areas kept free along their way hold fillers off. The order of calls
 * therefore matters: a filler knows only of what was added before it.
 */
#include "Baker/Episodes/Scenery.h"

#include <fmt/core.h>

#include <optional>

namespace Baker {
namespace {

constexpr int TriesPerFiller = 300;
/// The ground is seen at a slant, so a round footprint is this much less deep than wide.
constexpr double Foreshortening = 0.6;
constexpr double SizeSpread = 0.1;
constexpr double StageMargin = 0.25;
/// How much of a piece a newcomer may cover, and how much of the newcomer may be covered.
constexpr double CoverOfOthers = 0.1;
constexpr double CoverOfNewcomer = 0.45;
constexpr double CoverOfSmallNewcomer = 0.25;
/// Pieces up to this height would vanish behind a tree.
constexpr double SmallHeight = 1.4;

bool FeetClash(const Piece& a, const Piece& b, double gap) {
    const Point apart = a.pose.feet - b.pose.feet;
    // The feet clash within an ellipse. Widths of 1 and 2 with a gap of 0.1 need 1.6 sideways, but
    // in depth only 0.8, the smaller of 0.96 and 0.8.
    const double needed = (a.prop->foot * a.pose.size + b.prop->foot * b.pose.size) / 2 + gap;
    const double depth = std::min(needed * Foreshortening, 0.7 + gap);
    return Point{apart.x / needed, apart.y / depth}.Length() < 1;
}

bool IsSmall(const Piece& piece) {
    return piece.Bounds().max.y - piece.Bounds().min.y < SmallHeight;
}

bool Obscures(const Piece& newcomer, const Piece& other) {
    // Fillers that are not small may overlap freely, which lets trees grow into a thicket.
    const bool isThicket = other.isFiller && !IsSmall(other) && !IsSmall(newcomer);
    if (isThicket)
        return false;
    // The piece with the higher order is drawn in front, so the share that counts is that of the
    // one behind. At equal depth the newcomer is taken to be in front.
    if (newcomer.Order() >= other.Order())
        return other.Bounds().ShareIn(newcomer.Bounds()) > (other.isFiller ? CoverOfNewcomer : CoverOfOthers);
    return newcomer.Bounds().ShareIn(other.Bounds()) > (IsSmall(newcomer) ? CoverOfSmallNewcomer : CoverOfNewcomer);
}

} // namespace

void Scenery::Place(const Line& line, Dice& dice) {
    for (const Group& group : workshop.Arrange(line, {}, dice))
        Add(group);
}

void Scenery::Add(const Group& group) {
    std::optional<Box> stage;
    for (Piece piece : group) {
        CheckFooting(piece);
        // Variants take turns, because chance would often put twins side by side.
        if (!piece.hasChosenVariant)
            piece.variant = dealt[piece.prop]++ % piece.prop->variants.size();
        pieces.push_back(piece);
        // Grows to hold the feet of the whole group, starting as an empty box at the first feet.
        stage = stage.value_or(Box::Around(piece.pose.feet, 0)).With(piece.pose.feet);
    }
    // A stone between two children who play would spoil their story.
    if (stage && group.size() > 1)
        KeepFree(stage->Grown(StageMargin));
}

void Scenery::AddRoute(const Line& line, Dice& dice) {
    line.Allow("speed pause start one-way size sky");
    // The pose has no feet yet, since the route puts the traveller on its way.
    const Group made = workshop.Make(line.Name(), {.size = line.Number("size", 1), .inSky = line.Has("sky")}, dice);
    if (made.size() != 1)
        throw std::runtime_error("only a single prop can travel");
    const Route& route = routes.emplace_back(line, made.front());
    if (line.Has("sky"))
        return;
    Piece passing = route.Traveller();
    // Checks the way at every half unit: a length of 3.2 is visited at 0, 0.5 and so on up to 3.
    for (int step = 0; step <= 2 * route.Way().Length(); ++step) {
        passing.pose.feet = route.Way().At(step / 2.0);
        CheckFooting(passing);
        KeepFree(Box::Around(passing.pose.feet, 0.9));
    }
}

void Scenery::Fill(const Line& line, Dice& dice) {
    line.Allow("count on gap size");
    std::vector<const Surface*> surfaces;
    for (const std::string& name : Split(line.Option("on"), '|'))
        surfaces.push_back(&ground.Named(name));
    const Box area = line.Points().empty() ? Box{{0, 0.4}, {MapSize, MapSize + 0.6}} : line.Corners();
    const double gap = line.Number("gap", 0.1);
    const auto fits = [&](const Piece& piece) { return Suits(piece, surfaces) && HasRoom(piece, gap); };

    // A filler that fits nowhere within its tries is left out without an error, so the count is an
    // upper limit.
    for (long count = std::lround(line.Number("count")); count > 0; --count) {
        // The choice holds for all tries, or the things that fit most easily would crowd out the others.
        const std::string name = Workshop::Choose(line.Name(), dice);
        for (int tries = 0; tries < TriesPerFiller; ++tries) {
            // Braces evaluate their values from left to right, which fixes the order of the dice.
            // Arguments of a function call could be evaluated in another order by another
            // compiler.
            const Pose pose{dice.Within(area), line.Number("size", 1) * dice.Between(1 - SizeSpread, 1 + SizeSpread),
                            dice.Toss()};
            Group made = workshop.Make(name, pose, dice);
            if (made.size() == 1)
                made.front().isFiller = true;
            // A group is set down whole or not at all. Its members are tested against what already
            // stands, not against each other.
            if (std::all_of(made.begin(), made.end(), fits)) {
                Add(made);
                break;
            }
        }
    }
}

void Scenery::CheckFooting(const Piece& piece) const {
    if (!piece.IsOnGround() || piece.prop->footing == Footing::Anywhere)
        return;
    const Point feet = piece.pose.feet;
    const Surface& surface = ground.SurfaceAt(feet);
    // Wet ground and a floating prop must go together, so a mismatch either way throws.
    if (surface.wet != (piece.prop->footing == Footing::Water)) {
        throw std::runtime_error(fmt::format("{} does not belong on the {} at {:.1f},{:.1f}", piece.prop->name,
                                             surface.name, feet.x, feet.y));
    }
}

bool Scenery::Suits(const Piece& piece, const std::vector<const Surface*>& surfaces) const {
    if (!piece.IsOnGround())
        return true;
    const double half = piece.prop->foot * piece.pose.size / 2;
    // Tests the middle and both ends of the foot, so that a wide prop does not hang over the edge
    // of its surface. A foot of 1.7 is tested at 0, -0.85 and 0.85.
    for (const double side : {0.0, -half, half}) {
        const Surface* surface = ground.SurfaceAround(piece.pose.feet + Point{side, 0}, 0.08);
        if (std::find(surfaces.begin(), surfaces.end(), surface) == surfaces.end())
            return false;
    }
    return true;
}

bool Scenery::HasRoom(const Piece& piece, double gap) const {
    // Only the feet must stay out of a free area, so a tree beside it may still lean over it.
    const auto standsIn = [&](const Box& area) { return area.Contains(piece.pose.feet); };
    const auto blocks = [&](const Box& area) {
        // A piece whose feet are at or above the area's upper edge stands behind it, and may
        // overlap it.
        return piece.pose.feet.y > area.min.y && area.ShareIn(piece.Bounds()) > 0;
    };
    const auto disturbs = [&](const Piece& other) {
        return !other.pose.inSky &&
               ((piece.IsOnGround() && other.IsOnGround() && FeetClash(piece, other, gap)) || Obscures(piece, other));
    };
    return std::none_of(freeAreas.begin(), freeAreas.end(), standsIn) &&
           std::none_of(viewedAreas.begin(), viewedAreas.end(), blocks) &&
           std::none_of(pieces.begin(), pieces.end(), disturbs);
}

std::string Scenery::DrawShadows() const {
    std::string body;
    for (const Piece& piece : pieces) {
        if (!piece.IsOnGround())
            continue;
        // The ground decides, not the prop: one that may stand anywhere gets a ring in water and a
        // shadow on land.
        const bool isInWater = ground.SurfaceAt(piece.pose.feet).wet;
        const double radius =
            (isInWater ? piece.prop->foot + 0.3 : piece.prop->shadow) * piece.pose.size * ArtUnits / 2;
        // The shift and the height grow with the radius up to a limit. A radius of 50 gives 5 and
        // 14, a radius of 100 gives 8 and 20.
        const Point middle = piece.pose.feet * ArtUnits + Point{isInWater ? 0 : std::min(radius * 0.1, 8.0), -2};
        body += fmt::format(R"(<ellipse cx="{:.0f}" cy="{:.0f}" rx="{:.0f}" ry="{:.0f}" fill="{}"/>)", middle.x,
                            middle.y, radius, std::min(radius * 0.28, 20.0), isInWater ? "#FFFFFF48" : "#1C3A5422");
    }
    return body;
}

} // namespace Baker
