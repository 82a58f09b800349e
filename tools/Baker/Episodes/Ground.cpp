/*
 * Builds the flat ground from a plan's lines and tells what lies at a point. Follow turns a line
 * into a patch, which is an outline and a reach around it, and puts it on a stack of layers, or
 * adds markings to the top one. Draw goes through the layers from the bottom up and the queries go
 * from the top down, so both agree on what covers what. Layers point into the map of surfaces,
 * which only the constructor fills.
 */
#include "Baker/Episodes/Ground.h"

#include "Baker/Core/Blame.h"
#include "Baker/Episodes/Dice.h"

#include <fmt/core.h>

namespace Baker {
namespace {

/// A wall is the outline repeated downwards in steps that are too small to see.
constexpr double WallStep = 0.2;
constexpr double StrewingMargin = 0.3;

std::string Stamp(const std::string& art, Point at, double size, double turn = 0, const std::string& color = "#FFF") {
    return fmt::format(
        R"svg(<use href="#{}" transform="translate({:.0f} {:.0f}) rotate({}) scale({:.2f})" color="{}"/>)svg", art,
        at.x * ArtUnits, at.y * ArtUnits, -turn, size, color);
}

} // namespace

Ground::Ground(Job& job) {
    for (const Line& line : Line::ReadAll(job, "plans/surfaces.list"))
        Blame(line.Place(), [&] { surfaces.emplace(line.Name(), line); });
}

bool Ground::Follow(const Line& line) {
    const std::string& verb = line.Verb();
    const auto outline = [&](bool closed) {
        return (line.Has("straight") ? Shape::Straight(line.Points(2), closed) : Shape::Smooth(line.Points(2), closed));
    };
    const double round = line.Number("round", 0);
    // The rectangle reaches a whole map's side beyond each edge, from -32 to 64, which keeps its
    // rims out of the picture.
    if (verb == "ground")
        Lay(line, Shape::Rectangle(WholeMap.Grown(MapSize)), 0);
    else if (verb == "area")
        Lay(line, outline(true), round);
    else if (verb == "plot")
        Lay(line, Shape::Rectangle(line.Corners().Grown(-round)), round);
    else if (verb == "oval")
        Lay(line, Shape::Oval(line.Points(1)[0], line.Pair("radii")), 0);
    else if (verb == "way")
        Lay(line, outline(false), line.Number("width") / 2);
    else if (verb == "paint")
        Paint(line);
    else
        return false;
    return true;
}

void Ground::Lay(const Line& line, Shape shape, double reach) {
    line.Allow("straight round radii width");
    const Surface* surface = &Named(line.Name());
    // Surfaces are compared by address, which works because Named returns references into the map.
    if (layers.empty() || layers.back().surface != surface)
        layers.push_back({surface});
    layers.back().patches.push_back({std::move(shape), reach});
}

void Ground::Paint(const Line& line) {
    line.Allow("size turn color");
    if (layers.empty())
        throw std::runtime_error("there is no ground yet");
    // Markings are drawn after all patches of their layer. A different surface laid later covers
    // them, but a later patch of the same surface joins this layer and ends up beneath them.
    for (const Point at : line.Points(1)) {
        layers.back().markings +=
            Stamp(line.Name(), at, line.Number("size", 1), line.Number("turn", 0), line.Option("color", "#E5484D"));
    }
}

const Surface& Ground::Named(const std::string& name) const {
    if (!surfaces.contains(name))
        throw std::runtime_error(fmt::format("there is no surface \"{}\"", name));
    return surfaces.at(name);
}

double Ground::Layer::DistanceTo(Point point, double range) const {
    // Stands for "farther than range" until a patch comes near enough. The bounds spare the
    // costlier measurement for patches that cannot matter. Inside, the result is negative: the
    // depth in the deepest single patch.
    double nearest = range + 1;
    for (const Patch& patch : patches) {
        if (patch.shape.Bounds().Grown(patch.reach + range).Contains(point))
            nearest = std::min(nearest, patch.DistanceTo(point));
    }
    return nearest;
}

const Surface& Ground::SurfaceAt(Point point) const {
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        // The outermost rim of water is its bank.
        const Surface& surface = *layer->surface;
        // Rims are drawn in their order, so the second covers the inner part of the first. With
        // widths of 0.5 and 0.3, a point 0.4 outside the water already belongs to the layer below.
        const double reach = surface.wet && surface.rims.size() > 1 ? surface.rims[1].width : surface.Reach();
        if (layer->DistanceTo(point, reach) <= reach)
            return surface;
    }
    throw std::runtime_error(fmt::format("there is no ground at {:.1f},{:.1f}", point.x, point.y));
}

const Surface* Ground::SurfaceAround(Point point, double margin) const {
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const Surface& surface = *layer->surface;
        const double range = surface.Reach() + margin;
        const double distance = layer->DistanceTo(point, range);
        if (distance <= -margin)
            return &surface;
        // The point is neither deep enough inside nor clear of this layer, so nothing beneath may
        // be given either. Shifting the point up by the drop tests the foot of the wall in the
        // same way. With a reach of 0.2 and a margin of 0.3, a distance of 0.4 ends the search and
        // 0.6 goes on to the next layer.
        if (distance < range || (surface.drop > 0 && layer->DistanceTo(point - Point{0, surface.drop}, range) < range))
            return nullptr;
    }
    return nullptr;
}

std::string Ground::Draw() const {
    std::string body;
    for (const Layer& layer : layers) {
        body += DrawWall(layer);
        for (const Surface::Stroke& rim : layer.surface->rims)
            body += DrawPatches(layer, {rim.color}, rim.width);
        body += DrawPatches(layer, layer.surface->paints, 0);
        body += DrawStripes(layer) + DrawStrewings(layer) + layer.markings;
    }
    return body;
}

std::string Ground::DrawPatches(const Layer& layer, const std::vector<std::string>& paints, double growth,
                                double drop) {
    std::string body;
    // Each coat starts with the solid colour, so that a pattern never lies twice where coats overlap.
    for (const Patch& patch : layer.patches) {
        const std::string path = patch.shape.Moved({0, drop}).PathData();
        // A stroke lies half on each side of the outline, hence the doubling. A way 2 wide has a
        // reach of 1, and with a rim of 0.1 its stroke is 2.2 units or 220 art units.
        const double width = (patch.reach + growth) * 2 * ArtUnits;
        for (const std::string& paint : paints)
            body += fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{:.1f}"/>)", path, paint, width);
        if (!patch.shape.IsClosed())
            continue;
        for (const std::string& paint : paints)
            body += fmt::format(R"(<path d="{}" fill="{}"/>)", path, paint);
    }
    return body;
}

std::string Ground::DrawWall(const Layer& layer) {
    const Surface& surface = *layer.surface;
    if (surface.wallPaints.empty())
        return {};
    // A faint shadow comes first and reaches slightly lower than the wall, so that a strip of it
    // stays in sight.
    std::string body = DrawPatches(layer, {"#10305018"}, surface.Reach(), surface.drop + 0.14);
    // The lowest step comes first and higher ones cover it. A drop of 0.6 gives 0.6, 0.4 and 0.2;
    // rounding matters, as 0.6 / 0.2 falls just short of 3 in floating point.
    for (auto steps = std::lround(surface.drop / WallStep); steps > 0; --steps)
        body += DrawPatches(layer, surface.wallPaints, surface.Reach(), static_cast<double>(steps) * WallStep);
    return body;
}

std::string Ground::DrawStripes(const Layer& layer) {
    std::string body;
    for (const Surface::Stroke& stripe : layer.surface->stripes) {
        for (const Patch& patch : layer.patches) {
            body += fmt::format(
                R"(<path d="{}" fill="none" stroke="{}" stroke-width="{:.1f}" stroke-dasharray="{}" stroke-linecap="butt"/>)",
                patch.shape.PathData(), stripe.color, stripe.width * ArtUnits,
                stripe.dashes.empty() ? "none" : stripe.dashes);
        }
    }
    return body;
}

std::string Ground::DrawStrewings(const Layer& layer) {
    std::string body;
    for (const Surface::Strewing& strewing : layer.surface->strewings) {
        // The dice depend on the surface and the art alone, and both throws come before the test.
        // Reshaping a patch thus adds or removes stamps at its edge without moving the others.
        Dice dice{layer.surface->name + strewing.art};
        // The density counts tries per square unit of the whole map: 0.5 makes 512 of them on 32
        // by 32, of which only those inside the layer leave a stamp.
        for (auto tries = std::lround(strewing.density * WholeMap.Area()); tries > 0; --tries) {
            const Point at = dice.Within(WholeMap);
            const double size = dice.Between(0.75, 1.25);
            if (layer.DistanceTo(at, 0) < -StrewingMargin)
                body += Stamp(strewing.art, at, size);
        }
    }
    return body;
}

} // namespace Baker
