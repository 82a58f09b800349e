/*
 * Holds the scene's two cameras and moves the view by handing size and position to the
 * `PanAndZoom` below it. All three are looked up when the instance is created, and the setters can
 * replace the cameras later. Points pass between the world and the HUD by way of the screen, the
 * one space that both cameras share.
 */
#include "Game/GameCamera.h"

#include "Engine/Cameras/Camera.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Scene.h"
#include "Game/GameConfig.h"
#include "Game/PanAndZoom.h"

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<GameCamera> GameCameraType;

constexpr int StartSize = 9;
} // namespace

void GameCamera::OnInstanceCreate() {
    SceneSingletonBase::OnInstanceCreate();
    // Cameras are not running yet, so they are looked up by their objects.
    Scene& scene = Scene::Current();
    // The first tagged object wins. Without one the handle stays empty, and `MainCamera` may not
    // be used until `SetMainCamera` has been called.
    if (const auto tagged = scene.FindTagged("MainCamera"); !tagged.empty())
        mainCamera = tagged.front()->Get<Camera>();
    if (const Object* hud = scene.FindNamed("Camera_For_HUD"))
        uiCamera = hud->Get<Camera>();
    panAndZoom = Owner().GetInChildren<PanAndZoom>();
}

void GameCamera::SetMainCamera(Camera& camera) {
    mainCamera = camera;
}

void GameCamera::SetUICamera(Camera& camera) {
    uiCamera = camera;
}

void GameCamera::ResetCamera() {
    ChangeCameraSize(StartSize);
    MoveCameraTo({GameConfig::MapCenter, 0}, false);
}

void GameCamera::ChangeCameraSize(int size) {
    panAndZoom->VCam().SetOrthographicSize(static_cast<float>(size));
}

void GameCamera::MoveCameraTo(Vec3 pos, bool boundCheck) {
    // Moves the target that the virtual camera follows, not the camera itself.
    panAndZoom->CamFollowRef().SetPosition(boundCheck ? GetNearestPosInBound(pos) : pos);
}

Vec3 GameCamera::GetNearestPosInBound(Vec3 pos) const {
    return panAndZoom->GetNearestPositionInBound(pos);
}

void GameCamera::CenterInView(Object& object) const {
    object.SetPosition({Vec2{mainCamera->Owner().Position()}, object.Position().z});
}

Vec3 GameCamera::WorldToUIPos(Vec3 worldPos) const {
    return uiCamera->ScreenToWorld(mainCamera->WorldToScreen(worldPos));
}

Vec3 GameCamera::UIToWorldPos(Vec3 pos) const {
    return mainCamera->ScreenToWorld(uiCamera->WorldToScreen(pos));
}

} // namespace Game
