#pragma once

#include "Baker/Core/Job.h"
#include "Baker/Episodes/Geometry.h"

namespace Baker {

std::vector<std::string> Split(std::string_view text, char separator);
/// Throws unless the whole text is a number.
double ParseNumber(std::string_view text);

/// A line of a plan or a list: a verb, a name, then points, flags and options, as in `put oak 3,4 right size=1.2`.
class Line {
public:
    Line(std::string text, std::string place);

    /// The lines of a file, less the empty ones and the `//` comments.
    static std::vector<Line> ReadAll(Job& job, const Path& source);

    const std::string& Text() const { return text; }
    /// The file and the line number, for errors.
    const std::string& Place() const { return place; }
    const std::string& Verb() const { return verb; }
    const std::string& Name() const { return name; }

    /// Throws if there are fewer than `least`.
    const std::vector<Point>& Points(std::size_t least = 0) const;
    /// The rectangle between the first two points.
    Box Corners() const;

    bool Has(const std::string& key) const { return options.contains(key); }
    /// Throws if the option is absent.
    const std::string& Option(const std::string& key) const;
    std::string Option(const std::string& key, const std::string& fallback) const;
    double Number(const std::string& key) const { return ParseNumber(Option(key)); }
    double Number(const std::string& key, double fallback) const { return Has(key) ? Number(key) : fallback; }
    /// An option's alternatives, `a|b|c`. An absent option has none.
    std::vector<std::string> List(const std::string& key) const { return Split(Option(key, ""), '|'); }
    /// An option's points, `1,2|3,4`.
    std::vector<Point> PointList(const std::string& key) const;
    /// An option's one point, in which a single number stands for both x and y.
    Point Pair(const std::string& key) const;

    /// Throws for a flag or an option that is not among the words of `known`.
    void Allow(std::string_view known) const;
    /// Takes over the options that this line lacks.
    void Inherit(const Line& parent) { options.insert(parent.options.begin(), parent.options.end()); }

private:
    void Add(const std::string& word);

    std::string text;
    std::string place;
    std::string verb;
    std::string name;
    std::vector<Point> points;
    std::map<std::string, std::string> options; ///< A flag is an option without a value.
};

} // namespace Baker
