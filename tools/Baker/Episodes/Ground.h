#pragma once

#include "Baker/Episodes/Shape.h"
#include "Baker/Episodes/Surface.h"

namespace Baker {

/// The flat part of an episode: shapes of grass, water and paving laid over each other, and markings on them.
class Ground {
public:
    explicit Ground(Job& job);

    /// Returns false if the line is not about the ground.
    bool Follow(const Line& line);

    /// The surface on top at a point. Rims count as part of it.
    const Surface& SurfaceAt(Point point) const;
    /// The surface that reaches at least `margin` around a point; none on rims, walls and borders.
    const Surface* SurfaceAround(Point point, double margin) const;
    /// Throws for an unknown name.
    const Surface& Named(const std::string& name) const;

    /// The body of a sketch of the whole ground.
    std::string Draw() const;

private:
    struct Patch {
        Shape shape;
        double reach = 0; ///< How far the surface extends from the outline: half the width of a way.

        double DistanceTo(Point point) const { return shape.DistanceTo(point) - reach; }
    };

    /// Patches of one surface that follow each other. They merge, so that no rim runs across a crossroads.
    struct Layer {
        const Surface* surface = nullptr;
        std::vector<Patch> patches;
        std::string markings;

        /// Exact up to `range` outside the patches; beyond it, only larger than that.
        double DistanceTo(Point point, double range) const;
    };

    void Lay(const Line& line, Shape shape, double reach);
    void Paint(const Line& line);
    static std::string DrawPatches(const Layer& layer, const std::vector<std::string>& paints, double growth,
                                   double drop = 0);
    static std::string DrawWall(const Layer& layer);
    static std::string DrawStripes(const Layer& layer);
    static std::string DrawStrewings(const Layer& layer);

    std::map<std::string, Surface> surfaces;
    std::vector<Layer> layers;
};

} // namespace Baker
