#pragma once

#include "Engine/Core/TypeName.h"

#include <stdexcept>

namespace Nimbra {

/// Marks the record that a window gets when it opens. It lasts for that call only: a window copies what it keeps.
struct IWindowParams {
    virtual ~IWindowParams() = default;
};

/// The record as the type that a window expects. Another type, or none, is an error.
template <class Params>
const Params& ParamsAs(const IWindowParams* windowParams) {
    const auto* params = dynamic_cast<const Params*>(windowParams);
    if (!params)
        throw std::invalid_argument("The window must be opened with a " + Engine::TypeName(typeid(Params)) + ".");
    return *params;
}

} // namespace Nimbra
