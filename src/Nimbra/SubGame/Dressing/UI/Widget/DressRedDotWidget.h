/*
 * Declares a red dot that polls one chosen condition of the game, and the enum that lists the
 * conditions.
 */
#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Scene/Object.h"

namespace Nimbra {

enum class DressRedDotType { NONE, NEW_DRESS, NEW_BACKGROUND, CAN_TOKEN_GACHA, CAN_AD_GACHA, ANY_RED_DOT };

// The names go by position, so they must keep the enum's order: NEW_BACKGROUND is third in both.
constexpr auto NamesOf(DressRedDotType) {
    return Engine::NamesInOrder<DressRedDotType>("NONE", "NEW_DRESS", "NEW_BACKGROUND", "CAN_TOKEN_GACHA",
                                                 "CAN_AD_GACHA", "ANY_RED_DOT");
}

/// Shows a red dot while something waits for the player.
class DressRedDotWidget : public Engine::Component {
public:
    static void Describe(Engine::Schema<DressRedDotWidget>& schema);

    void RefreshReddot();

private:
    void OnEnable() override { RefreshReddot(); }
    void OnUpdate() override { RefreshReddot(); }

    DressRedDotType type = DressRedDotType::NONE;
    Engine::Handle<Engine::Object> redDot;
};

} // namespace Nimbra
