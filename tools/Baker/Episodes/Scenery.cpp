#include "Baker/Episodes/Scenery.h"

#include <fmt/core.h>

namespace Baker {
namespace {

constexpr int TriesPerFiller = 60;
/// The ground is seen at a slant, so a round footprint is this much less deep than wide.
constexpr double Foreshortening = 0.6;
constexpr double SizeSpread = 0.1;
/// How much of a piece a newcomer may cover, and how much of the newcomer may be covered.
constexpr double CoverOfOthers = 0.1;
constexpr double CoverOfNewcomer = 0.45;
/// Pieces up to this height would vanish behind a tree.
constexpr double SmallHeight = 1.4;

bool FeetClash(const Piece& a, const Piece& b, double gap) {
    const Point apart = a.pose.feet - b.pose.feet;
    const double needed = (a.prop->foot * a.pose.size + b.prop->foot * b.pose.size) / 2 + gap;
    const double depth = std::min(needed * Foreshortening, 0.7 + gap);
    return Point{apart.x / needed, apart.y / depth}.Length() < 1;
}

bool IsSmall(const Piece& piece) {
    return piece.Bounds().max.y - piece.Bounds().min.y < SmallHeight;
}

bool Obscures(const Piece& newcomer, const Piece& other) {
    const bool isThicket = other.isFiller && !IsSmall(other) && !IsSmall(newcomer);
    if (isThicket)
        return false;
    if (newcomer.Order() >= other.Order())
        return other.Bounds().ShareIn(newcomer.Bounds()) > (other.isFiller ? CoverOfNewcomer : CoverOfOthers);
    return newcomer.Bounds().ShareIn(other.Bounds()) > (IsSmall(newcomer) ? CoverOfOthers : CoverOfNewcomer);
}

} // namespace

void Scenery::Place(const Line& line, Dice& dice) {
    for (const Piece& piece : workshop.Arrange(line, {}, dice)) {
        CheckFooting(piece);
        Add(piece);
    }
}

void Scenery::Add(Piece piece) {
    // Variants take turns, because chance would often put twins side by side.
    if (!piece.hasChosenVariant)
        piece.variant = dealt[piece.prop]++ % piece.prop->variants.size();
    pieces.push_back(piece);
}

void Scenery::AddRoute(const Line& line, Dice& dice) {
    line.Allow("speed pause start one-way size sky");
    const std::vector<Piece> made =
        workshop.Make(line.Name(), {.size = line.Number("size", 1), .inSky = line.Has("sky")}, dice);
    if (made.size() != 1)
        throw std::runtime_error("only a single prop can travel");
    const Route& route = routes.emplace_back(line, made.front());
    if (line.Has("sky"))
        return;
    Piece passing = route.Traveller();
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

    long wanted = std::lround(line.Number("count"));
    for (long tries = wanted * TriesPerFiller; tries > 0 && wanted > 0; --tries) {
        const Pose pose{dice.Within(area), line.Number("size", 1) * dice.Between(1 - SizeSpread, 1 + SizeSpread),
                        dice.Toss()};
        std::vector<Piece> made = workshop.Make(line.Name(), pose, dice);
        if (!std::all_of(made.begin(), made.end(), fits))
            continue;
        for (Piece& piece : made) {
            piece.isFiller = made.size() == 1;
            Add(piece);
        }
        --wanted;
    }
}

void Scenery::KeepInView(const Box& area) {
    viewedAreas.push_back(area);
}

void Scenery::CheckFooting(const Piece& piece) const {
    if (!piece.IsOnGround() || piece.prop->footing == Footing::Anywhere)
        return;
    const Point feet = piece.pose.feet;
    const Surface& surface = ground.SurfaceAt(feet);
    if (surface.wet != (piece.prop->footing == Footing::Water)) {
        throw std::runtime_error(fmt::format("{} does not belong on the {} at {:.1f},{:.1f}", piece.prop->name,
                                             surface.name, feet.x, feet.y));
    }
}

bool Scenery::Suits(const Piece& piece, const std::vector<const Surface*>& surfaces) const {
    if (!piece.IsOnGround())
        return true;
    const double half = piece.prop->foot * piece.pose.size / 2;
    for (const double side : {0.0, -half, half}) {
        const Surface* surface = ground.SurfaceAround(piece.pose.feet + Point{side, 0}, 0.08);
        if (std::find(surfaces.begin(), surfaces.end(), surface) == surfaces.end())
            return false;
    }
    CheckFooting(piece);
    return true;
}

bool Scenery::HasRoom(const Piece& piece, double gap) const {
    const auto standsIn = [&](const Box& area) { return area.Contains(piece.pose.feet); };
    const auto blocks = [&](const Box& area) {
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
        const double radius = piece.prop->shadow * piece.pose.size * ArtUnits / 2;
        if (radius > 0 && piece.IsOnGround()) {
            const Point middle = piece.pose.feet * ArtUnits + Point{std::min(radius * 0.1, 8.0), -1};
            body += fmt::format(R"(<ellipse cx="{:.0f}" cy="{:.0f}" rx="{:.0f}" ry="{:.0f}" fill="#1C3A5422"/>)",
                                middle.x, middle.y, radius, std::min(radius * 0.28, 20.0));
        }
    }
    return body;
}

} // namespace Baker
