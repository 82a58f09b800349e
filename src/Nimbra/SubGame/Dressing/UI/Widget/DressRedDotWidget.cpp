/*
 * Turns one chosen condition into a visible dot. The type field picks the condition, IsWanted
 * evaluates it against the manager, and RefreshReddot applies the answer on enable and on every
 * update, so no event has to announce a change.
 */
#include "Nimbra/SubGame/Dressing/UI/Widget/DressRedDotWidget.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/SubGame/Dressing/DressingGameManager.h"

namespace Nimbra {

namespace {

const Engine::ComponentType<DressRedDotWidget> DressRedDotWidgetType;

bool IsWanted(DressRedDotType type, const DressingGameManager& game) {
    using enum DressRedDotType;
    switch (type) {
    // Leaves the switch for the false below, so an unset type shows no dot.
    case NONE: break;
    case NEW_DRESS: return game.HasNewDress();
    case NEW_BACKGROUND: return game.HasNewBackground();
    case CAN_TOKEN_GACHA: return game.CanTokenGacha();
    case CAN_AD_GACHA: return game.CanAdGacha();
    case ANY_RED_DOT: return game.HasNewDress() || game.HasNewBackground() || game.CanTokenGacha() || game.CanAdGacha();
    }
    return false;
}

} // namespace

void DressRedDotWidget::Describe(Engine::Schema<DressRedDotWidget>& schema) {
    schema.Field("type", &DressRedDotWidget::type).Field("redDot", &DressRedDotWidget::redDot);
}

void DressRedDotWidget::RefreshReddot() {
    // This runs every frame, so SetActive is called just when the answer differs from what is
    // shown.
    if (const bool wanted = IsWanted(type, *DressingGameManager::Instance()); wanted != redDot->IsActive())
        redDot->SetActive(wanted);
}

} // namespace Nimbra
