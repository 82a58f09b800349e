/*
 * Drives a wheel from two handlers and writes the outcome as text, with a question mark in its
 * place during a spin.
 */
#include "Nimbra/Demo/SpinWheelDemo.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/UI/Common/Widget/SpinWheel.h"

#include <fmt/core.h>

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<SpinWheelDemo> SpinWheelDemoType;
}

void SpinWheelDemo::Describe(Schema<SpinWheelDemo>& schema) {
    schema.Field("wheel", &SpinWheelDemo::wheel)
        .Field("result", &SpinWheelDemo::result)
        .Handler("Spin", &SpinWheelDemo::Spin)
        .Handler("Stop", &SpinWheelDemo::Stop);
}

void SpinWheelDemo::Spin() {
    // Ends a spin already under way, so that pressing again starts afresh.
    wheel->StopAnimation();
    wheel->StartAnimation();
    result->SetText("?");
}

void SpinWheelDemo::Stop() {
    wheel->StopAnimation();
    result->SetText(fmt::format("x{0}", wheel->GetMultiplier()));
}

} // namespace Nimbra
