#pragma once

#include "Engine/Core/RunState.h"

namespace Nimbra {

/// Base of a plain manager. Its one instance is made on first use and lives for the rest of the run.
template <class T>
class SingletonBase {
public:
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;

    static T& Instance() { return Engine::RunState<T>(); }

protected:
    SingletonBase() = default;
    ~SingletonBase() = default;
};

} // namespace Nimbra
