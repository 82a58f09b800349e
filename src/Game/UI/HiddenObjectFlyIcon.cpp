#include "Game/UI/HiddenObjectFlyIcon.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Cameras/Camera.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/EventBus/ItemFoundEvent.h"
#include "Game/GameCamera.h"
#include "Game/GameEnum.h"
#include "Nimbra/UI/Atlas/AtlasManager.h"

#include <glm/common.hpp>

#include <cmath>

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<HiddenObjectFlyIcon> HiddenObjectFlyIconType;

constexpr float HiddenObjectSize = 0.41F; ///< World units.

/// A curve from `from` to `to` that bends at a point straight above or below `from`, higher than `to` by a third of
/// the height between them. From below it rises first, as the jump before it did, and comes down onto `to`.
Vec3 Arc(Vec3 from, Vec3 to, float progress) {
    const Vec3 bend{from.x, to.y + std::abs(to.y - from.y) / 3, to.z};
    return glm::mix(glm::mix(from, bend, progress), glm::mix(bend, to, progress), progress);
}
} // namespace

void HiddenObjectFlyIcon::Describe(Schema<HiddenObjectFlyIcon>& schema) {
    schema.Field("icon", &HiddenObjectFlyIcon::icon)
        .Field("rect", &HiddenObjectFlyIcon::rect)
        .Field("jumpDuration", &HiddenObjectFlyIcon::jumpDuration)
        .Field("jumpHeight", &HiddenObjectFlyIcon::jumpHeight)
        .Field("flyDuration", &HiddenObjectFlyIcon::flyDuration)
        .Field("finalWidth", &HiddenObjectFlyIcon::finalWidth);
}

void HiddenObjectFlyIcon::Setup(const ItemFoundEvent& e, Vec3 endPos, Arrival arrival) {
    Object& self = Owner();
    self.SetLocalScale({GetHideenObjectSizeInPixel() / rect->Width(), 0});
    self.SetPosition(GameCamera::Instance()->WorldToUIPos(e.worldPos));
    icon->SetSprite(AtlasManager::Instance()->GetSprite(AtlasType::HiddenObject, e.itemName));

    const Vec3 jumped = self.Position() + Vec3{0, jumpHeight, 0};
    Tweens::MoveY(self, jumped.y, jumpDuration);
    Tweens::Scale(self, Vec3{FinalScale()}, jumpDuration);
    const Tween flight =
        arrival == Arrival::Landing ? Tweens::Move(self, endPos, flyDuration) : DropInto(jumped, endPos);
    flight.SetDelay(jumpDuration).OnComplete([this] { OnComplete(); });
}

float HiddenObjectFlyIcon::FinalScale() const {
    return finalWidth / rect->Width();
}

// Flying straight to a point on an edge, the icon would end half beneath it, over whatever is there, and from below it
// would slow down over that too. So its lower side follows an arc that comes down onto the point from above, while it
// shrinks away. The arc is longer than a straight flight: easing in and out keeps its pace near that of one.
Tween HiddenObjectFlyIcon::DropInto(Vec3 from, Vec3 edge) {
    Object& self = Owner();
    const float scale = FinalScale();
    const float halfHeight = rect->WorldRect().Height() / self.LocalScale().y * scale / 2;
    const Vec3 lowerSide = from - Vec3{0, halfHeight, 0};
    const auto place = [&self, lowerSide, edge, scale, halfHeight](Vec3 time) { // The time in x, from 0 to 1.
        const float left = 1 - Eased(Ease::InCubic, time.x);
        self.SetLocalScale(Vec3{scale * left});
        self.SetPosition(Arc(lowerSide, edge, Eased(Ease::InOutSine, time.x)) + Vec3{0, halfHeight * left, 0});
    };
    const auto start = [] { return Vec3{0}; };
    return Tweens::To(self, start, place, Vec3{1}, flyDuration).SetEase(Ease::Linear);
}

Vec2 HiddenObjectFlyIcon::GetHideenObjectSizeInPixel() {
    return Vec2{HiddenObjectSize * GameCamera::Instance()->MainCamera().PixelsPerUnit()};
}

void HiddenObjectFlyIcon::OnComplete() const {
    Owner().Destroy();
}

} // namespace Game
