#pragma once

#include "Baker/Pictures/Atlas.h"

namespace Baker {

/// The sprites that a folder of sources defines: its SVG files and its lists of package pictures, with the defaults
/// of its atlas.json. Folders within it only hold parts for its drawings to place.
std::vector<SpriteSource> ReadAtlasFolder(Job& job, const Path& folder);

} // namespace Baker
