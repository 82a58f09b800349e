/*
 * Places a label over a find, keeps it there while the camera moves, and destroys it when its time
 * is up. Setup supplies the texts, the world position and the countdown; until it has run,
 * OnUpdate leaves the label alone.
 */
#include "Game/UI/HiddenObjectFoundLabel.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Text.h"
#include "Game/EventBus/ItemFoundEvent.h"
#include "Game/GameCamera.h"
#include "Game/LevelController.h"
#include "Game/LevelHiddenObjectProgress.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<HiddenObjectFoundLabel> HiddenObjectFoundLabelType;
} // namespace

void HiddenObjectFoundLabel::Describe(Schema<HiddenObjectFoundLabel>& schema) {
    schema.Field("title", &HiddenObjectFoundLabel::title)
        .Field("cnt", &HiddenObjectFoundLabel::cnt)
        .Field("yOffset", &HiddenObjectFoundLabel::yOffset);
}

void HiddenObjectFoundLabel::Setup(const ItemFoundEvent& e, float delay) {
    title->SetText(e.itemName);
    countdown = delay;
    initialized = true;
    worldPos = e.worldPos + Vec3{0, yOffset, 0};
    // Needs worldPos from the line above. Placing the label here spares it from standing at the
    // template's position until its first update.
    UpdatePosition();
    cnt->SetText(LevelController::Instance()->LevelProgresses().At(e.itemName)->ToString());
}

void HiddenObjectFoundLabel::UpdatePosition() const {
    Owner().SetPosition(GameCamera::Instance()->WorldToUIPos(worldPos));
}

void HiddenObjectFoundLabel::OnUpdate() {
    if (!initialized)
        return;
    UpdatePosition();
    // With a delay of 1 and frames of 0.25 seconds, the fourth update brings the countdown to 0
    // and destroys the label.
    countdown -= Time::Delta();
    if (countdown <= 0)
        Owner().Destroy();
}

} // namespace Game
