#pragma once

#include "Nimbra/Tools/Common/Singleton/SingletonBase.h"

namespace Nimbra {

/// A `SingletonBase` whose instance only the class itself can reach.
template <class T>
class HiddenSingletonBase : protected SingletonBase<T> {
protected:
    HiddenSingletonBase() = default;
    ~HiddenSingletonBase() = default;
};

} // namespace Nimbra
