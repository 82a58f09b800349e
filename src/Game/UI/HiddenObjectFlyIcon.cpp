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

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<HiddenObjectFlyIcon> HiddenObjectFlyIconType;

constexpr float HiddenObjectSize = 0.41F; ///< World units.
} // namespace

void HiddenObjectFlyIcon::Describe(Schema<HiddenObjectFlyIcon>& schema) {
    schema.Field("icon", &HiddenObjectFlyIcon::icon)
        .Field("rect", &HiddenObjectFlyIcon::rect)
        .Field("jumpDuration", &HiddenObjectFlyIcon::jumpDuration)
        .Field("jumpHeight", &HiddenObjectFlyIcon::jumpHeight)
        .Field("flyDuration", &HiddenObjectFlyIcon::flyDuration)
        .Field("finalWidth", &HiddenObjectFlyIcon::finalWidth);
}

void HiddenObjectFlyIcon::Setup(const ItemFoundEvent& e, Vec3 endPos) {
    Object& self = Owner();
    self.SetLocalScale({GetHideenObjectSizeInPixel() / rect->Width(), 0});
    self.SetPosition(GameCamera::Instance()->WorldToUIPos(e.worldPos));
    icon->SetSprite(AtlasManager::Instance()->GetSprite(AtlasType::HiddenObject, e.itemName));

    Tweens::MoveY(self, self.Position().y + jumpHeight, jumpDuration);
    Tweens::Scale(self, Vec3{finalWidth / rect->Width()}, jumpDuration);
    Tweens::Move(self, endPos, flyDuration).SetDelay(jumpDuration).OnComplete([this] { OnComplete(); });
}

Vec2 HiddenObjectFlyIcon::GetHideenObjectSizeInPixel() {
    return Vec2{HiddenObjectSize * GameCamera::Instance()->MainCamera().PixelsPerUnit()};
}

void HiddenObjectFlyIcon::OnComplete() const {
    Owner().Destroy();
}

} // namespace Game
