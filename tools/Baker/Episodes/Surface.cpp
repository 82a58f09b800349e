/*
 * Builds a Surface from one line of a plan, splitting its list items at colons into strokes and
 * strewings.
 */
#include "Baker/Episodes/Surface.h"

namespace Baker {
namespace {

// Pads or cuts to three fields, so that callers can index them without a check: "a:b" gives a
// third field that is empty.
std::vector<std::string> Fields(const std::string& item) {
    std::vector<std::string> fields = Split(item, ':');
    fields.resize(3);
    return fields;
}

std::vector<std::string> ReadPaints(const Line& line, const std::string& key) {
    std::vector<std::string> paints = line.List(key);
    for (std::string& paint : paints) {
        // A colour such as "#aabbcc" stays as it is, while a name such as "grass" becomes the SVG
        // reference "url(#grass)".
        if (!paint.starts_with('#'))
            paint.insert(0, "url(#").append(")");
    }
    return paints;
}

std::vector<Surface::Stroke> ReadStrokes(const Line& line, const std::string& key) {
    std::vector<Surface::Stroke> strokes;
    for (const std::string& item : line.List(key)) {
        const std::vector<std::string> fields = Fields(item);
        strokes.push_back({ParseNumber(fields[0]), fields[1], fields[2]});
    }
    return strokes;
}

} // namespace

Surface::Surface(const Line& line)
    : name(line.Name()), paints(ReadPaints(line, "fill")), wallPaints(ReadPaints(line, "wall")),
      drop(line.Number("drop", 0)), rims(ReadStrokes(line, "rims")), stripes(ReadStrokes(line, "stripes")),
      wet(line.Has("wet")) {
    line.Allow("fill wall drop rims stripes strew wet");
    for (const std::string& item : line.List("strew")) {
        const std::vector<std::string> fields = Fields(item);
        strewings.push_back({fields[0], ParseNumber(fields[1])});
    }
}

} // namespace Baker
