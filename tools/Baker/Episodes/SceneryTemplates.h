#pragma once

#include "Baker/Episodes/Route.h"

namespace Baker {

/// Writes the template that places one variant of a prop.
void WritePropTemplate(Job& job, const Prop& prop, std::size_t variant);

/// Writes a template that travels along a route, and its animation, both under `address`.
void WriteRouteTemplate(Job& job, const std::string& address, const Route& route);

} // namespace Baker
