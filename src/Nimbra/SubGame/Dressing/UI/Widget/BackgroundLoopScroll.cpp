/*
 * Connects the shared wardrobe list to the backgrounds: each override forwards to the manager, so
 * this class caches nothing about what is owned or shown.
 */
#include "Nimbra/SubGame/Dressing/UI/Widget/BackgroundLoopScroll.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/SubGame/Dressing/DressingGameManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<BackgroundLoopScroll> BackgroundLoopScrollType;
}

// The count comes from the size of the config table, so an entry added there is counted here too.
BackgroundLoopScroll::BackgroundLoopScroll() : WardrobeLoopScroll(DressingGameConfig::BACKGROUNDS.size()) {}

bool BackgroundLoopScroll::IsOwned(int id) const {
    return DressingGameManager::Instance()->IsBackgroundUnlocked(id);
}

int BackgroundLoopScroll::OwnedCount() const {
    return DressingGameManager::Instance()->TotalBackgroundUnlocked();
}

int BackgroundLoopScroll::CurrentId() const {
    return DressingGameManager::Instance()->GetCurrentBackground();
}

void BackgroundLoopScroll::SetAllSeen() {
    DressingGameManager::Instance()->SetAllBackgroundSeen();
}

} // namespace Nimbra
