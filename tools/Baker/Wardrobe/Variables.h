#pragma once

#include <map>
#include <string>

namespace Baker {

/// What each `$name` in the attributes of a drawing stands for.
class Variables {
public:
    void Set(const std::string& name, const std::string& value) { values[name] = value; }
    /// Takes "#rrggbb", and sets the shades `$name-dark` and `$name-light` as well.
    void SetColour(const std::string& name, const std::string& colour);

    std::string Expand(std::string text) const;

private:
    std::map<std::string, std::string> values;
};

} // namespace Baker
