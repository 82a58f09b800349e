/*
 * Chooses one target at the start, a hidden object if there is one and otherwise an interactable,
 * and places itself and the camera there. From then on it only waits for the target's signals to
 * report completion. With neither kind of target it refunds the power-up.
 */
#include "Game/PowerUp/PowerUpMagnifier.h"

#include "Engine/Scene/ComponentType.h"
#include "Game/Clickable.h"
#include "Game/GameCamera.h"
#include "Game/GameEnum.h"
#include "Game/HiddenObject.h"
#include "Game/Interactable/InteractableBase.h"
#include "Game/LevelController.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<PowerUpMagnifier> PowerUpMagnifierType;
} // namespace

void PowerUpMagnifier::OnStart() {
    const LevelController& level = *LevelController::Instance();
    if (const auto nearest = level.FindClosestObjects(1); !nearest.empty()) {
        HiddenObject& object = *nearest.front();
        // An object that goes without a tap would leave the magnifier here, and block every other power-up.
        WhileEnabled(object.OnDeactivate.Connect([this] { NotifyComplete(); }));
        PointAt(object, object.Owner().Position());
    } else if (InteractableBase* interactable = level.FindClosestInteractable()) {
        PointAt(*interactable, interactable->Center());
    } else {
        RefundAndComplete(PowerUpType::Magnifier);
    }
}

// Both kinds of target end the magnifier by a tap. The position is passed in because an
// interactable is marked at its centre, a hidden object at its own position.
void PowerUpMagnifier::PointAt(Clickable& target, Vec3 position) {
    Owner().SetPosition(position);
    WhileEnabled(target.OnClicked.Connect([this] { NotifyComplete(); }));
    GameCamera::Instance()->MoveCameraTo(position, true);
}

} // namespace Game
