#pragma once

#include <memory>

namespace Baker {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

/// Owns an object of a C library, which the function `Release` frees.
template <class Type, auto Release>
using Owned = std::unique_ptr<Type, Releaser<Release>>;

} // namespace Baker
