/*
 * Counts down the compass's time in each update, keeps it centred in the view and turns it towards
 * its target. Start and update share the same search for a target: if it fails at the start the
 * power-up is refunded, but later it just completes.
 */
#include "Game/PowerUp/PowerUpCompass.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentType.h"
#include "Game/GameCamera.h"
#include "Game/GameConfig.h"
#include "Game/GameEnum.h"
#include "Game/HiddenObject.h"
#include "Game/LevelController.h"

#include <cmath>
#include <numbers>

namespace Game {

using namespace Engine;

namespace {
const ComponentType<PowerUpCompass> PowerUpCompassType;
} // namespace

void PowerUpCompass::OnStart() {
    timeRemain = GameConfig::CompassDuration;
    if (!KeepOrChooseTarget())
        RefundAndComplete(PowerUpType::Compass);
}

void PowerUpCompass::OnUpdate() {
    timeRemain -= Time::Delta();
    if (timeRemain <= 0 || !KeepOrChooseTarget()) {
        NotifyComplete();
        return;
    }
    GameCamera::Instance()->CenterInView(Owner());
    const Vec2 way = target->Owner().Position() - Owner().Position();
    // The angle is converted from radians to degrees: a target straight above, at (0, 5) from
    // here, gives 90.
    Owner().SetAngle(std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
}

bool PowerUpCompass::KeepOrChooseTarget() {
    // A running target is kept even if another is nearer by now, so the needle does not flicker
    // between two.
    if (target && target->IsRunning())
        return true;
    const auto nearest = LevelController::Instance()->FindClosestObjects(1);
    target = nearest.empty() ? nullptr : nearest.front();
    return !nearest.empty();
}

} // namespace Game
