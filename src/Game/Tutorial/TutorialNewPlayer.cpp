/*
 * Leads through two sets of panels, the first shown on creation and the second after the first
 * click. At the start it moves the camera to the hidden object closest to the middle of the map,
 * and the first click finds that object. The second click completes the tutorial.
 */
#include "Game/Tutorial/TutorialNewPlayer.h"

#include "Engine/Scene/ComponentType.h"
#include "Game/GameCamera.h"
#include "Game/GameConfig.h"
#include "Game/HiddenObject.h"
#include "Game/LevelController.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<TutorialNewPlayer> TutorialNewPlayerType;

constexpr int CameraSize = 5;
} // namespace

void TutorialNewPlayer::Describe(Schema<TutorialNewPlayer>& schema) {
    schema.Field("step1Objs", &TutorialNewPlayer::step1Objs)
        .Field("step2Objs", &TutorialNewPlayer::step2Objs)
        .Handler("UI_OnClickStep1", &TutorialNewPlayer::UI_OnClickStep1)
        .Handler("UI_OnClickStep2", &TutorialNewPlayer::UI_OnClickStep2);
}

void TutorialNewPlayer::OnStart() {
    const auto nearest = LevelController::Instance()->FindClosestObjects({GameConfig::MapCenter, 0}, 1);
    // With no object to tap the tutorial has nothing to show, so it completes at once and counts
    // as seen.
    if (nearest.empty()) {
        NotifyComplete();
        return;
    }
    hiddenObject = nearest.front();
    GameCamera::Instance()->MoveCameraTo(hiddenObject->Owner().Position(), false);
    GameCamera::Instance()->ChangeCameraSize(CameraSize);
}

void TutorialNewPlayer::UI_OnClickStep1() {
    ShowStep(2);
    // The handle is still empty if no object was chosen, and then only the panels change.
    if (hiddenObject)
        LevelController::Instance()->FindObject(*hiddenObject);
}

// Sets both lists every time, so the panels of two steps are not left on together.
void TutorialNewPlayer::ShowStep(int step) const {
    for (const auto& panel : step1Objs)
        panel->SetActive(step == 1);
    for (const auto& panel : step2Objs)
        panel->SetActive(step == 2);
}

} // namespace Game
