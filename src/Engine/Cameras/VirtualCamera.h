#pragma once

#include "Engine/Cameras/Camera.h"

namespace Engine {

/// The rig that steers a camera: it keeps it on a follow target, owns its lens and adds impulses on top.
class VirtualCamera : public Component {
public:
    static void Describe(Schema<VirtualCamera>& schema);

    /// Moves every rig's camera. Runs after tweens and animators, so the view never lags behind its target.
    static void UpdateAll();
    /// Jolts every rig by `kick` world units, which swing out over `seconds` of game time.
    static void AddImpulse(Vec2 kick, float seconds);

    float OrthographicSize() const { return orthographicSize; }
    /// The camera shows the new size at once.
    void SetOrthographicSize(float size);

private:
    struct Impulse {
        Vec2 kick;
        float duration;
        float elapsed = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Steer();

    Handle<Camera> camera;
    Handle<Object> follow;
    float orthographicSize = 5;
    std::vector<Impulse> impulses;
};

} // namespace Engine
