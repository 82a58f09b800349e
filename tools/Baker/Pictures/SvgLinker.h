#pragma once

#include "Baker/Core/Job.h"
#include "Baker/Pictures/Svg.h"

#include <pugixml.hpp>

namespace Baker {

/// Splits "1 2, 3" into its numbers. Throws if it holds anything else.
std::vector<double> ParseNumbers(std::string text);

/// Parses an SVG document, and gives its root whichever it lacks of a width, a height and a view box.
pugi::xml_document ParseSvg(std::string_view text);

/// Makes a document stand alone: each `<image>` becomes a `<use>` of one shared copy of its picture.
class SvgLinker {
public:
    SvgLinker(Job& job, pugi::xml_node root);

    /// Replaces the images beneath an element. Relative references start from `folder`.
    void Link(pugi::xml_node element, const Path& folder);

private:
    struct Symbol {
        std::string id;
        double width = 0;
        double height = 0;
    };

    void Replace(pugi::xml_node image, const Path& folder);
    const Symbol& SymbolFor(const std::string& source, const std::string& aspect);
    Symbol Define(pugi::xml_node picture, const std::string& aspect);

    Job& job;
    pugi::xml_node definitions;
    std::map<std::pair<std::string, std::string>, Symbol> symbols; ///< By source and way of fitting.
    std::set<std::string> beingLinked;
};

} // namespace Baker
