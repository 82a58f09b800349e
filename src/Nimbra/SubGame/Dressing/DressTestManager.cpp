/*
 * Runs the start sequence as a routine. The atlases are awaited, so DressingGameManager::Init,
 * which loads the wardrobe, does not run until they have finished initialising.
 */
#include "Nimbra/SubGame/Dressing/DressTestManager.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Audio/SoundManager.h"
#include "Nimbra/SubGame/Dressing/DressingGameManager.h"
#include "Nimbra/UI/Atlas/AtlasManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<DressTestManager> DressTestManagerType;
}

Engine::Routine DressTestManager::StartUp() {
    SoundManager::Instance()->Init();
    AtlasManager& atlases = *AtlasManager::Instance();
    co_await atlases.Init();
    DressingGameManager::Instance()->Init();
}

} // namespace Nimbra
