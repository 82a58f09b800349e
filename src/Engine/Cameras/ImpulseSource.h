#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Shakes the view of every camera rig on request.
class ImpulseSource : public Component {
public:
    static void Describe(Schema<ImpulseSource>& schema);

    void GenerateImpulse();

private:
    Vec2 kick{0, -0.3F}; ///< World units.
    float duration = 0.4F;
};

} // namespace Engine
