/*
 * Starts a countdown when its object is enabled and deactivates that object at the end.
 */
#include "Game/UI/Utils/DelayHide.h"

#include "Engine/Scene/ComponentType.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<DelayHide> DelayHideType;
} // namespace

void DelayHide::Describe(Schema<DelayHide>& schema) {
    schema.Field("delay", &DelayHide::delay);
}

void DelayHide::OnEnable() {
    // A countdown left from an earlier enabling would otherwise hide the object too soon.
    StopAllRoutines();
    StartRoutine(HideLater());
}

Routine DelayHide::HideLater() {
    co_await Seconds{delay};
    Owner().SetActive(false);
}

} // namespace Game
