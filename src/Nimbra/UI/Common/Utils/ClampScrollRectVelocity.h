#pragma once

#include "Engine/UI/ScrollView.h"

namespace Nimbra {

/// Stops the scroll view or recycled list on its object once that only creeps.
class ClampScrollRectVelocity : public Engine::Component {
public:
    void OnScrollChanged(Engine::Vec2 value);

private:
    void OnStart() override;

    Engine::Handle<Engine::ScrollView> scrollRect;
};

} // namespace Nimbra
