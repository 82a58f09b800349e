/*
 * Looks for the interactable closest to the middle of the map, zooms to it and moves the camera to
 * it in every update. The button's handler operates the interactable for the player and completes
 * the tutorial. If there is none at the start, the tutorial completes at once.
 */
#include "Game/Tutorial/TutorialInteractable.h"

#include "Engine/Scene/ComponentType.h"
#include "Game/GameCamera.h"
#include "Game/GameConfig.h"
#include "Game/Interactable/InteractableBase.h"
#include "Game/LevelController.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<TutorialInteractable> TutorialInteractableType;

constexpr int CameraSize = 7;
} // namespace

void TutorialInteractable::Describe(Schema<TutorialInteractable>& schema) {
    schema.Handler("UI_ClickStep1", &TutorialInteractable::UI_ClickStep1);
}

void TutorialInteractable::OnStart() {
    interactable = LevelController::Instance()->FindClosestInteractable({GameConfig::MapCenter, 0});
    if (interactable)
        GameCamera::Instance()->ChangeCameraSize(CameraSize);
    else
        NotifyComplete();
}

void TutorialInteractable::OnUpdate() {
    if (interactable)
        GameCamera::Instance()->MoveCameraTo(interactable->Center(), false);
}

void TutorialInteractable::UI_ClickStep1() {
    // The interactable may be gone by now, but the tutorial must still complete or the player
    // would be stuck in it.
    if (interactable)
        interactable->Interact();
    NotifyComplete();
}

} // namespace Game
