/*
 * Drives a carrier from way point to way point and swaps it for the hidden object at the last. The
 * first tap must hit the interactable and later ones the carrier, each starting one leg through
 * `MoveObjectToNextWayPoint`, whose tween ends in `Arrive`. `isMoving` and `currentWayPointIndex`
 * hold the progress between taps.
 */
#include "Game/Interactable/InteractableWayPoints.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/ComponentType.h"
#include "Game/Clickable.h"
#include "Game/HiddenObject.h"

#include <fmt/core.h>

namespace Game {

using namespace Engine;

namespace {
const ComponentType<InteractableWayPoints> InteractableWayPointsType;
} // namespace

void InteractableWayPoints::WayPointData::Describe(Schema<WayPointData>& schema) {
    schema.Field("wayPointRef", &WayPointData::wayPointRef).Field("duration", &WayPointData::duration);
}

void InteractableWayPoints::MovingCarrier::Describe(Schema<MovingCarrier>& schema) {
    schema.Field("carrierObject", &MovingCarrier::carrierObject)
        .Field("model", &MovingCarrier::model)
        .Field("spriteRenderer", &MovingCarrier::spriteRenderer)
        .Field("clickable", &MovingCarrier::clickable)
        .Field("layerOrderWhenIdle", &MovingCarrier::layerOrderWhenIdle)
        .Field("layerOrderWhenMoving", &MovingCarrier::layerOrderWhenMoving)
        .Field("modelYOffsetWhenFlying", &MovingCarrier::modelYOffsetWhenFlying);
}

void InteractableWayPoints::Describe(Schema<InteractableWayPoints>& schema) {
    schema.Base<InteractableBase>()
        .Field("clickTrigger", &InteractableWayPoints::clickTrigger)
        .Field("moveCarrier", &InteractableWayPoints::moveCarrier)
        .Field("moveType", &InteractableWayPoints::moveType)
        .Field("wayPoints", &InteractableWayPoints::wayPoints);
}

void InteractableWayPoints::Setup() {
    hiddenObject->Owner().SetActive(false);
}

std::vector<std::string> InteractableWayPoints::GetSceneObjArgs() const {
    std::vector<std::string> args{ToJson(GetHiddenObjectRef(*hiddenObject))};
    for (const WayPointData& wayPoint : wayPoints)
        args.push_back(ToJson(wayPoint));
    return args;
}

// The first argument names the object and each further one is a way point, so three arguments give
// two legs. Clearing first drops way points that were there before, such as those set through the
// schema.
void InteractableWayPoints::LoadReference(const std::vector<std::string>& args, const ReferenceTable& refTable) {
    hiddenObject = LoadHiddenObjectRef(refTable, FirstOf(args));
    wayPoints.clear();
    for (std::size_t i = 1; i < args.size(); ++i)
        wayPoints.push_back(FromJson<WayPointData>(args[i], fmt::format("args[{0}]", i)));
}

bool InteractableWayPoints::IsInteractionCompleted() const {
    return hiddenObject->GetIsFound();
}

void InteractableWayPoints::Interact() {
    animator->SetTrigger(clickTrigger);
    clicked = true;
    if (!isMoving && HasLegsLeft())
        MoveObjectToNextWayPoint();
}

// Taps during a leg are ignored, not saved up. The first tap turns off the interactable's own tap
// area, which is why the carrier has a `clickable` of its own.
void InteractableWayPoints::OnTap(Vec2 pos) {
    if (isMoving || !HasLegsLeft())
        return;
    if (!clicked)
        TakeFirstTap(pos);
    else if (moveCarrier.clickable->IsTouched(pos))
        MoveObjectToNextWayPoint();
}

// Callers must check `HasLegsLeft` first, or the index runs past the end. It starts at -1, so the
// first leg leads to way point 0; with three way points, none is left at index 2.
void InteractableWayPoints::MoveObjectToNextWayPoint() {
    const WayPointData& destination = wayPoints[++currentWayPointIndex];
    isMoving = true;
    moveCarrier.spriteRenderer->SetSortingOrder(moveCarrier.layerOrderWhenMoving);

    Tween leg =
        Tweens::Move(*moveCarrier.carrierObject, destination.wayPointRef, destination.duration).SetEase(moveType);
    // Rising and landing each take a third of the leg's duration on top of it: 3 seconds of travel
    // become 1 + 3 + 1 = 5. `moveType` eases only the travel.
    if (const float height = moveCarrier.modelYOffsetWhenFlying; height > 0) {
        const auto flyTo = [&](float y) { return Tweens::MoveLocalY(*moveCarrier.model, y, destination.duration / 3); };
        leg = Tweens::Sequence(*this, {flyTo(height), leg, flyTo(0)});
    }
    // Set on the whole sequence if there is one, so `Arrive` waits for the landing.
    leg.OnComplete([this] { Arrive(); });
}

void InteractableWayPoints::Arrive() {
    isMoving = false;
    moveCarrier.spriteRenderer->SetSortingOrder(moveCarrier.layerOrderWhenIdle);
    if (HasLegsLeft())
        return;
    // The position is set before the object is switched on, so listeners to `OnActivate` find it
    // where the carrier stopped.
    hiddenObject->Owner().SetPosition(moveCarrier.carrierObject->Position());
    hiddenObject->Owner().SetActive(true);
    moveCarrier.carrierObject->SetActive(false);
}

} // namespace Game
