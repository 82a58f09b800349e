/*
 * Exposes two handlers that change the token count through DressingGameManager. Adding takes the
 * ordinary path of a gain, analytics event included, while removing sets the count to zero without
 * that event.
 */
#include "Nimbra/SubGame/Dressing/DressDebug.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/SubGame/Dressing/DressingGameManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<DressDebug> DressDebugType;
}

void DressDebug::Describe(Engine::Schema<DressDebug>& schema) {
    schema.Handler("Give10kToken", &DressDebug::Give10kToken).Handler("RemoveToken", &DressDebug::RemoveToken);
}

void DressDebug::Give10kToken() {
    DressingGameManager::Instance()->AddGachaToken(10000);
}

void DressDebug::RemoveToken() {
    DressingGameManager::Instance()->SetGachaTokenCount(0);
}

} // namespace Nimbra
