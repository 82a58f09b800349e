/*
 * Initialises the shared `VibrationHelper` when the component is created, and does nothing after
 * that.
 */
#include "Nimbra/Demo/VibrationStarter.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Common/Miscellaneous/VibrationHelper.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<VibrationStarter> VibrationStarterType;
}

void VibrationStarter::OnCreate() {
    VibrationHelper::Instance().Init();
}

} // namespace Nimbra
