/*
 * Runs the magnet as one routine: it looks up the nearest objects, sends each on its way to an
 * anchor, waits for the flight to end and only then counts them as found. With nothing to pull it
 * refunds the power-up and stops.
 */
#include "Game/PowerUp/PowerUpMagnet.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/ComponentType.h"
#include "Game/GameCamera.h"
#include "Game/GameEnum.h"
#include "Game/HiddenObject.h"
#include "Game/LevelController.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<PowerUpMagnet> PowerUpMagnetType;

constexpr int PulledSortingOrder = 99;
constexpr float PullSeconds = 1;
constexpr float LingerSeconds = 0.5F;
} // namespace

void PowerUpMagnet::Describe(Schema<PowerUpMagnet>& schema) {
    schema.Field("findAmount", &PowerUpMagnet::findAmount);
}

Routine PowerUpMagnet::Attract() {
    LevelController& level = *LevelController::Instance();
    const auto items = level.FindClosestObjects(findAmount);
    if (items.empty()) {
        RefundAndComplete(PowerUpType::Magnet);
        co_return;
    }
    GameCamera::Instance()->CenterInView(Owner());
    // The index of an item is also that of its anchor, so "Point" needs at least as many children
    // as findAmount.
    for (int i = 0; i < std::ssize(items); ++i)
        Pull(*items[i], i);
    // The tweens run for the same time, so the items have arrived when this wait ends.
    co_await Seconds{PullSeconds};

    // A find behind the home window or a popup could end the episode behind the player's back.
    while (level.IsStandingStill())
        co_await NextFrame{};
    for (const auto& item : items)
        level.FindObject(*item);
    co_await Seconds{LingerSeconds};
    NotifyComplete();
}

void PowerUpMagnet::Pull(HiddenObject& item, int anchor) const {
    const Vec2 destination = Handle {
        Owner().Find("Point")
        } -> Child(anchor).Position();
    // An item in flight must not be tapped, as the routine itself will find it on arrival.
    item.TapArea().SetEnabled(false);
    item.Renderer().SetSortingOrder(PulledSortingOrder);
    // The item keeps its own z, and only x and y come from the anchor.
    Tweens::Move(item.Owner(), {destination, item.Owner().Position().z}, PullSeconds);
}

} // namespace Game
