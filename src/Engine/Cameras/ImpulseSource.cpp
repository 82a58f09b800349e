/*
 * Hands its kick and duration to all enabled rigs through one static call, so it needs no
 * reference to any of them.
 */
#include "Engine/Cameras/ImpulseSource.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Scene/ComponentType.h"

namespace Engine {

namespace {
const ComponentType<ImpulseSource> ImpulseSourceType;
}

void ImpulseSource::Describe(Schema<ImpulseSource>& schema) {
    schema.Field("kick", &ImpulseSource::kick).Field("duration", &ImpulseSource::duration);
}

void ImpulseSource::GenerateImpulse() {
    VirtualCamera::AddImpulse(kick, duration);
}

} // namespace Engine
