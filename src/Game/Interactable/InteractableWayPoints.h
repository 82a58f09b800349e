#pragma once

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Math.h"
#include "Game/Interactable/InteractableBase.h"

#include <string>
#include <vector>

namespace Engine {
class SpriteRenderer;
} // namespace Engine

namespace Game {

class Clickable;
class HiddenObject;

/// An interactable that sends out a carrier. Each tap drives it one way point on, and at the last it leaves the hidden
/// object in its place.
class InteractableWayPoints : public InteractableBase {
public:
    struct WayPointData {
        static void Describe(Engine::Schema<WayPointData>& schema);

        Engine::Vec3 wayPointRef{0}; ///< In the world.
        float duration = 0;          ///< Seconds of travel to this point.
    };

    struct MovingCarrier {
        static void Describe(Engine::Schema<MovingCarrier>& schema);

        Engine::Handle<Engine::Object> carrierObject;
        Engine::Handle<Engine::Object> model; ///< The child that lifts off.
        Engine::Handle<Engine::SpriteRenderer> spriteRenderer;
        Engine::Handle<Clickable> clickable;
        int layerOrderWhenIdle = 0;
        int layerOrderWhenMoving = 0;
        float modelYOffsetWhenFlying = 0; ///< 0 or less: it stays on the ground.
    };

    static void Describe(Engine::Schema<InteractableWayPoints>& schema);

    void Setup() override;
    std::vector<std::string> GetSceneObjArgs() const override;
    void LoadReference(const std::vector<std::string>& args, const ReferenceTable& refTable) override;
    bool IsInteractionCompleted() const override;
    void Interact() override;

    const MovingCarrier& Carrier() const { return moveCarrier; }
    bool HasLegsLeft() const { return currentWayPointIndex + 1 < std::ssize(wayPoints); }

private:
    void OnTap(Engine::Vec2 pos) override;
    void MoveObjectToNextWayPoint();
    void Arrive();

    std::string clickTrigger = "clicked";
    MovingCarrier moveCarrier;
    Engine::Ease moveType = Engine::Ease::Linear;
    Engine::Handle<HiddenObject> hiddenObject;
    std::vector<WayPointData> wayPoints;
    int currentWayPointIndex = -1; ///< The way point last set out for.
    bool isMoving = false;
};

} // namespace Game
