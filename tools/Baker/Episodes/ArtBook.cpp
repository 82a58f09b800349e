/*
 * Collects the drawings of all art sheets in one map by id, then expands sketches into SVG that
 * carries its own definitions. Expand and Rewrite work together through the list of used names:
 * Rewrite adds the drawings it meets, and Expand rewrites the drawings on that list until no new
 * one turns up.
 */
#include "Baker/Episodes/ArtBook.h"

#include "Baker/Core/Blame.h"
#include "Baker/Pictures/SvgLinker.h"

#include <fmt/core.h>

#include <sstream>

namespace Baker {
namespace {

constexpr std::string_view NameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-";
constexpr std::string_view IdStart = "id=\"";

} // namespace

ArtBook::ArtBook(Job& job) {
    for (const Path& sheet : job.List("plans/art")) {
        const pugi::xml_document document = Blame(sheet, [&] { return ParseSvg(job.Read(sheet)); });
        for (const pugi::xml_node drawing : document.document_element().children()) {
            const std::string id = drawing.attribute("id").value();
            std::ostringstream text;
            drawing.print(text, "", pugi::format_raw);
            // One map serves all sheets, so an id must be unique across them, not just within its
            // sheet.
            if (!drawings.emplace(id, text.str()).second)
                throw std::runtime_error(fmt::format("{}: the id \"{}\" is taken", sheet.string(), id));
        }
    }
}

std::string ArtBook::Expand(const Sketch& sketch, const std::string& prefix) const {
    std::vector<std::string> used;
    const std::string body = Rewrite(sketch.body, sketch.swaps, prefix, used);
    std::string definitions;
    // The list grows while it is walked, since drawings use other drawings.
    for (std::size_t index = 0; index < used.size(); ++index) {
        std::string drawing = Rewrite(drawings.at(used[index]), sketch.swaps, prefix, used);
        // Rewrite changes only what follows a #, so the drawing's own id gets the prefix here, to
        // match the references to it.
        definitions += drawing.insert(drawing.find(IdStart) + IdStart.size(), prefix);
    }
    return "<defs>" + definitions + "</defs>" + body;
}

std::string ArtBook::Frame(const std::string& body, const Box& area) {
    const Point corner = area.min * ArtUnits;
    const Point size = (area.max - area.min) * ArtUnits;
    return fmt::format(R"(<svg viewBox="{} {} {} {}" stroke-linecap="round" stroke-linejoin="round">{}</svg>)",
                       corner.x, corner.y, size.x, size.y, body);
}

// Swaps come before the lookup. With #hat-none swapped for #hat-cap and the prefix a-,
// href="#hat-none" becomes href="#a-hat-cap" and hat-cap joins the used list, while a colour such
// as fill="#E2574C" can be swapped but gets no prefix.
std::string ArtBook::Rewrite(const std::string& text, const Swaps& swaps, const std::string& prefix,
                             std::vector<std::string>& used) const {
    std::string result;
    std::size_t done = 0;
    for (std::size_t hash = text.find('#'); hash != std::string::npos; hash = text.find('#', done)) {
        result.append(text, done, hash - done);
        done = text.find_first_not_of(NameLetters, hash + 1);
        const std::string token = text.substr(hash, done - hash);
        const std::string name = (swaps.contains(token) ? swaps.at(token) : token).substr(1);
        const bool isReference = result.ends_with("href=\"") || result.ends_with("url(");
        if (isReference && !drawings.contains(name))
            throw std::runtime_error(fmt::format("there is no drawing \"{}\"", name));
        // Without this check, two drawings that use each other would keep the loop in Expand going
        // for ever.
        if (isReference && std::find(used.begin(), used.end(), name) == used.end())
            used.push_back(name);
        result.append("#").append(isReference ? prefix : "").append(name);
    }
    return result.append(text, done);
}

} // namespace Baker
