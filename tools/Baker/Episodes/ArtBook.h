#pragma once

#include "Baker/Core/Job.h"
#include "Baker/Episodes/Geometry.h"

namespace Baker {

/// Colours and parts to exchange in a drawing, such as "#E2574C" for "#4A9BDC" or "#hat-none" for "#hat-cap".
using Swaps = std::map<std::string, std::string>;

/// A piece of SVG that may use the drawings of the art book, and what to exchange in it and in them.
struct Sketch {
    std::string body;
    Swaps swaps;
};

/// The drawings on the sheets in plans/art, by their ids.
class ArtBook {
public:
    explicit ArtBook(Job& job);

    /// A sketch with the definitions of all that it uses. Their ids get `prefix`, so that sketches with different
    /// swaps can share a document.
    std::string Expand(const Sketch& sketch, const std::string& prefix = {}) const;
    /// An SVG document that shows an area of expanded sketches. The area is in units of the map.
    static std::string Frame(const std::string& body, const Box& area);
    std::string Document(const Sketch& sketch, const Box& area) const { return Frame(Expand(sketch), area); }

private:
    std::string Rewrite(const std::string& text, const Swaps& swaps, const std::string& prefix,
                        std::vector<std::string>& used) const;

    std::map<std::string, std::string> drawings;
};

} // namespace Baker
