#pragma once

#include "Engine/Scene/Component.h"

namespace Game {

/// Scales an object of the scene so that it looks equally large at every zoom.
class ScreenSized : public Engine::Component {
public:
    static void Describe(Engine::Schema<ScreenSized>& schema);

private:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;

    float referenceSize = 9; ///< The camera size at which the scale is 1.
};

} // namespace Game
