#pragma once

#include <typeindex>

namespace Nimbra {

/// Tells authoring tools which component has taken a class's place. The class keeps one as a static constant.
class ReplaceComponentAttribute {
public:
    explicit ReplaceComponentAttribute(std::type_index type) : replaceType(type) {}

    std::type_index ReplaceType() const { return replaceType; }

private:
    std::type_index replaceType;
};

} // namespace Nimbra
