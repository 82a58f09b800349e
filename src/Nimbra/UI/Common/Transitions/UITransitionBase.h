#pragma once

#include "Engine/Scene/Object.h"

namespace Nimbra {

/// Base of the motions with which a window opens or closes.
class UITransitionBase : public Engine::Component {
public:
    /// `callWhenFinished` may be empty.
    virtual void Animate(Engine::Object& target, std::function<void()> callWhenFinished) = 0;
};

} // namespace Nimbra
