#pragma once

#include "Baker/Pictures/Svg.h"

#include <array>

namespace Baker {

/// How a drawing becomes a sprite.
struct SpriteStyle {
    double scale = 1;                      ///< Pixels to a unit of the drawing.
    double pixelsPerUnit = 128;            ///< Baked pixels to a unit of the world.
    std::array<double, 2> pivot{0.5, 0.5}; ///< From 0 to 1, from the bottom left.
    std::array<double, 4> border{};        ///< Left, bottom, right and top, in units of the drawing.
    int preview = 0; ///< If not 0, the sprite has a page to itself and a small copy with this longer side.
};

struct SpriteSource {
    std::string name;
    Svg drawing;
    SpriteStyle style;
};

/// Renders sprites in parallel, and writes the atlas `file` (such as "atlases/UI.json") and its pages.
void BakeAtlas(Job& job, const Path& file, const std::vector<SpriteSource>& sprites);

} // namespace Baker
