/*
 * Builds self-contained SVG documents out of a picture and a stock of shared pieces. AddSheet
 * parses sheets and indexes their pieces by id; Compose then parses a picture, turns its layer
 * marks into `use` elements, and copies in whatever those and other references need. The stock is
 * only read while composing, so one box serves many pictures.
 */
#include "Baker/Wardrobe/PieceBox.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace Baker {
namespace {

pugi::xml_document Parse(std::string_view text) {
    pugi::xml_document document;
    // pugixml drops processing instructions by default, and with them the `<?layer?>` marks that
    // FillLayers looks for.
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_pi);
    if (!result) {
        const std::string_view before = text.substr(0, result.offset);
        // The parser reports a byte offset; the newlines before it, plus one, give the line.
        const auto line = std::count(before.begin(), before.end(), '\n') + 1;
        throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }
    return document;
}

std::vector<std::string> IdsWithin(pugi::xml_node element) {
    std::vector<std::string> ids;
    for (const pugi::xpath_node& found : element.select_nodes("descendant-or-self::*/@id"))
        ids.emplace_back(found.attribute().value());
    return ids;
}

/// The id that an attribute refers to; empty if it refers to none.
std::string ReferencedId(pugi::xml_attribute attribute) {
    constexpr std::string_view Url = "url(#";
    const std::string value = attribute.value();
    // The value must begin with the reference: "url(#shade)" gives "shade".
    if (value.starts_with(Url))
        return value.substr(Url.size(), value.find(')') - Url.size());
    if (std::string_view{attribute.name()} == "href" && value.starts_with('#'))
        return value.substr(1);
    return {};
}

} // namespace

void PieceBox::AddSheet(std::string_view document) {
    // The index holds node handles that point into these documents, so each document must live as
    // long as the box. A list never moves its elements when it grows.
    for (const pugi::xml_node piece : sheets.emplace_back(Parse(document)).document_element().children()) {
        for (const std::string& id : IdsWithin(piece)) {
            // A piece with several ids is entered once under each; an id seen before, even in the
            // same piece, is an error.
            if (!pieces.emplace(id, piece).second)
                throw std::runtime_error(fmt::format("two pieces have the id \"{}\"", id));
        }
    }
}

std::string PieceBox::Compose(std::string_view picture, const std::vector<std::string>& worn,
                              const Variables& variables) const {
    const pugi::xml_document document = Parse(picture);
    pugi::xml_node root = document.document_element();
    // Layers come first, because the `use` elements they add are references that CopyReferenced
    // must find.
    FillLayers(root, worn);
    std::set<std::string> present;
    CopyReferenced(root.prepend_child("defs"), root, variables, present);

    std::ostringstream stream;
    document.save(stream, "", pugi::format_raw);
    return stream.str();
}

void PieceBox::FillLayers(pugi::xml_node root, const std::vector<std::string>& worn) const {
    std::set<std::string> unplaced{worn.begin(), worn.end()};
    for (const pugi::xpath_node& found : root.select_nodes("//processing-instruction('layer')")) {
        const pugi::xml_node layer = found.node();
        for (const std::string& name : worn) {
            const std::string id = name + '.' + layer.value();
            // A garment needn't have a piece for each layer. "coat" on layer "front" looks for
            // "coat.front", and is skipped there if that is missing.
            if (!pieces.contains(id))
                continue;
            // Each insertion lands directly before the mark, so later names in `worn` follow
            // earlier ones and are painted over them.
            layer.parent().insert_child_before("use", layer).append_attribute("href") = ('#' + id).c_str();
            unplaced.erase(name);
        }
    }
    // What is left matched no layer at all, such as a misspelt name.
    if (!unplaced.empty())
        throw std::runtime_error(fmt::format("there is no \"{}\" to wear", *unplaced.begin()));
}

void PieceBox::CopyReferenced(pugi::xml_node definitions, pugi::xml_node user, const Variables& variables,
                              std::set<std::string>& present) const {
    // Ids are noted before references are followed, so pieces that refer to each other don't
    // recurse for ever, and a piece used twice is copied once.
    for (const std::string& id : IdsWithin(user))
        present.insert(id);
    for (const pugi::xpath_node& found : user.select_nodes("descendant-or-self::*/@*")) {
        pugi::xml_attribute attribute = found.attribute();
        // Expansion precedes the lookup, so a variable may choose which piece is referred to.
        attribute = variables.Expand(attribute.value()).c_str();
        const std::string id = ReferencedId(attribute);
        if (id.empty() || present.contains(id))
            continue;
        const auto piece = pieces.find(id);
        if (piece == pieces.end())
            throw std::runtime_error(fmt::format("no piece has the id \"{}\"", id));
        // The copy is expanded, not the stored piece, which keeps its `$name` marks for the next
        // picture. The recursion handles the copy's own references, as the query above was
        // evaluated before it was added.
        CopyReferenced(definitions, definitions.append_copy(piece->second), variables, present);
    }
}

} // namespace Baker
