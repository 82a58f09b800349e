/*
 * Places each enabled rig's camera once per `UpdateAll`, at the follow target plus the sum of the
 * running impulses. Rigs register in a run-wide list while enabled, and an impulse is copied into
 * each rig on that list, where it ages separately.
 */
#include "Engine/Cameras/VirtualCamera.h"

#include "Engine/Core/Guard.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentType.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {
const ComponentType<VirtualCamera> VirtualCameraType;

using Rigs = std::vector<VirtualCamera*>;

constexpr float SwingsPerImpulse = 3;
} // namespace

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
    schema.Field("camera", &VirtualCamera::camera)
        .Field("follow", &VirtualCamera::follow)
        .Field("orthographicSize", &VirtualCamera::orthographicSize);
}

void VirtualCamera::UpdateAll() {
    // A rig that throws, say for an empty `camera`, does not keep the others from moving.
    for (VirtualCamera* rig : RunState<Rigs>())
        Guard(rig->Owner(), [rig] { rig->Steer(); });
}

void VirtualCamera::AddImpulse(Vec2 kick, float seconds) {
    for (VirtualCamera* rig : RunState<Rigs>())
        rig->impulses.push_back({kick, seconds});
}

void VirtualCamera::SetOrthographicSize(float size) {
    orthographicSize = size;
    camera->SetOrthographicSize(size);
}

void VirtualCamera::OnEnable() {
    RunState<Rigs>().push_back(this);
    SetOrthographicSize(orthographicSize);
}

void VirtualCamera::OnDisable() {
    std::erase(RunState<Rigs>(), this);
}

void VirtualCamera::Steer() {
    // Without a living target the rig's own object gives the position.
    Vec2 centre = (follow ? *follow : Owner()).Position();
    // Done before the division below, so an impulse of zero duration is dropped and never divides
    // by zero.
    std::erase_if(impulses, [](const Impulse& impulse) { return impulse.elapsed >= impulse.duration; });
    for (Impulse& impulse : impulses) {
        const float progress = impulse.elapsed / impulse.duration;
        // A cosine that fades in a straight line: the full kick at progress 0, half of it the
        // opposite way at 0.5, nothing at 1.
        centre += impulse.kick * (1 - progress) * std::cos(progress * SwingsPerImpulse * 2 * std::numbers::pi_v<float>);
        // Advanced after use, so the first frame shows the whole kick.
        impulse.elapsed += Time::Delta();
    }
    Object& eye = camera->Owner();
    // Only x and y follow; the camera keeps its depth along z.
    eye.SetPosition({centre, eye.Position().z});
}

} // namespace Engine
