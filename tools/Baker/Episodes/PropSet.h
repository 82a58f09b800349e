#pragma once

#include "Baker/Episodes/Line.h"
#include "Baker/Episodes/Prop.h"

namespace Baker {

/// The props of one list in plans/props. They share an atlas.
class PropSet {
public:
    PropSet(Job& job, std::string name);

    const std::map<std::string, Prop>& Props() const { return props; }

private:
    void Add(Line line);
    Prop ReadProp(const Line& line) const;
    Swaps SwapsFor(const Line& line, std::size_t variant) const;
    const Line& Palette(const std::string& paletteName) const;

    std::string name;
    std::map<std::string, Line> palettes;
    std::map<std::string, Line> looks;
    std::map<std::string, Prop> props;
};

} // namespace Baker
