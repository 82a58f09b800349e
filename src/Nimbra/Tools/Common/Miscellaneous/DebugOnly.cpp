/*
 * Removes the object during its creation when debug mode is off, without waiting for the frame to
 * end.
 */
#include "Nimbra/Tools/Common/Miscellaneous/DebugOnly.h"

#include "Engine/Application.h"
#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<DebugOnly> DebugOnlyType;
}

void DebugOnly::OnCreate() {
    if (!Engine::Application::Current().IsDebug())
        Owner().DestroyImmediately();
}

} // namespace Nimbra
