#pragma once

#include "Baker/Wardrobe/Variables.h"

#include <pugixml.hpp>

#include <list>
#include <set>
#include <vector>

namespace Baker {

/// Pieces of drawing that many pictures share. A piece is a child of a sheet's root, known by every id within it.
class PieceBox {
public:
    void AddSheet(std::string_view document);

    /// Makes a whole SVG document of a picture. Each `<?layer NAME?>` places the pieces "WORN.NAME" in the order of
    /// `worn`, the pieces that the picture refers to are copied in, and the variables are filled in.
    std::string Compose(std::string_view picture, const std::vector<std::string>& worn = {},
                        const Variables& variables = {}) const;

private:
    void FillLayers(pugi::xml_node root, const std::vector<std::string>& worn) const;
    void CopyReferenced(pugi::xml_node definitions, pugi::xml_node user, const Variables& variables,
                        std::set<std::string>& present) const;

    std::list<pugi::xml_document> sheets;
    std::map<std::string, pugi::xml_node> pieces;
};

} // namespace Baker
