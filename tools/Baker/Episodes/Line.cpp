/*
 * Reads the plain text format of plans and lists, one statement to a line. ReadAll strips comments
 * and blanks, and the constructor sorts the words into verb, name, points and options. The
 * accessors then check what a statement needs, and their errors quote the verb.
 */
#include "Baker/Episodes/Line.h"

#include "Baker/Core/Blame.h"

#include <fmt/core.h>

#include <charconv>
#include <iomanip>
#include <sstream>

namespace Baker {
namespace {

Point ParsePoint(std::string_view text) {
    // Without a comma, npos + 1 wraps to 0 and both halves are the whole text, so "2" gives 2,2. A
    // second comma fails, as "2,3" is not a number.
    const std::size_t comma = text.find(',');
    return {ParseNumber(text.substr(0, comma)), ParseNumber(text.substr(comma + 1))};
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::istringstream stream{std::string{text}};
    std::vector<std::string> parts;
    // An empty part in the middle is kept, but a separator at the very end adds none.
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

double ParseNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    // The whole text must be used up, which refuses "12px". Infinity and NaN do parse, hence the
    // last test.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number))
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    return number;
}

Line::Line(std::string text, std::string place) : text(std::move(text)), place(std::move(place)) {
    std::istringstream words{this->text};
    // Reads the member, since the parameter of the same name has been moved from.
    words >> verb;
    // Quotes keep spaces together only if they open the word, as in "in=old barrel" with the
    // quotes around all of it.
    for (std::string word; words >> std::quoted(word);)
        Blame(this->place, [&] { Add(word); });
}

std::vector<Line> Line::ReadAll(Job& job, const Path& source) {
    std::vector<Line> lines;
    int number = 0;
    for (std::string text : Split(job.Read(source), '\n')) {
        // Counts blank lines and comments too, so that a place matches the line in the source.
        ++number;
        text = text.substr(0, text.find("//"));
        // For a line of blanks only, npos + 1 is 0 and everything is erased.
        text.erase(text.find_last_not_of(" \t\r") + 1);
        if (!text.empty())
            lines.emplace_back(text, fmt::format("{}:{}", source.string(), number));
    }
    return lines;
}

void Line::Add(const std::string& word) {
    // The equals sign is looked for before the comma, or radii=3,2 would be taken for a point. The
    // first bare word is the name, and further ones become options with an empty value.
    if (const std::size_t equals = word.find('='); equals != std::string::npos)
        options[word.substr(0, equals)] = word.substr(equals + 1);
    else if (word.find(',') != std::string::npos)
        points.push_back(ParsePoint(word));
    else if (name.empty())
        name = word;
    else
        options[word] = "";
}

const std::vector<Point>& Line::Points(std::size_t least) const {
    if (points.size() < least)
        throw std::runtime_error(fmt::format("\"{}\" needs {} or more points", verb, least));
    return points;
}

Box Line::Corners() const {
    // The two points may be any opposite corners, in either order.
    return Box::Around(Points(2)[0], 0).With(points[1]);
}

const std::string& Line::Option(const std::string& key) const {
    if (!Has(key))
        throw std::runtime_error(fmt::format("\"{}\" needs {}=", verb, key));
    return options.at(key);
}

// Returns a copy, because the fallback may be a temporary.
std::string Line::Option(const std::string& key, const std::string& fallback) const {
    return Has(key) ? options.at(key) : fallback;
}

std::vector<Point> Line::PointList(const std::string& key) const {
    std::vector<Point> list;
    for (const std::string& item : List(key))
        list.push_back(ParsePoint(item));
    return list;
}

Point Line::Pair(const std::string& key) const {
    return ParsePoint(Option(key));
}

// Makes a misspelt option an error, where it would otherwise go unnoticed and a fallback would be
// used.
void Line::Allow(std::string_view known) const {
    const std::vector<std::string> keys = Split(known, ' ');
    for (const auto& option : options) {
        if (std::find(keys.begin(), keys.end(), option.first) == keys.end())
            throw std::runtime_error(fmt::format("\"{}\" does not know \"{}\"", verb, option.first));
    }
}

} // namespace Baker
