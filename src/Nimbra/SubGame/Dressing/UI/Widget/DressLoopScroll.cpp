/*
 * Binds the shared wardrobe list to the dresses by forwarding each override to the manager, with
 * no state kept in this class.
 */
#include "Nimbra/SubGame/Dressing/UI/Widget/DressLoopScroll.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/SubGame/Dressing/DressingGameManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<DressLoopScroll> DressLoopScrollType;
}

// This is the number of all dresses, while OwnedCount gives just the unlocked ones.
DressLoopScroll::DressLoopScroll() : WardrobeLoopScroll(DressingGameConfig::DRESS_COUNT) {}

bool DressLoopScroll::IsOwned(int id) const {
    return DressingGameManager::Instance()->IsDressUnlocked(id);
}

int DressLoopScroll::OwnedCount() const {
    return DressingGameManager::Instance()->TotalDressUnlocked();
}

int DressLoopScroll::CurrentId() const {
    return DressingGameManager::Instance()->GetCurrentDressId();
}

void DressLoopScroll::SetAllSeen() {
    DressingGameManager::Instance()->SetAllDressSeen();
}

} // namespace Nimbra
