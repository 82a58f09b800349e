#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A class's name as it stands in the source, without its namespace.
std::string TypeName(const std::type_info& type);

} // namespace Engine
