#pragma once

#include "Engine/Core/Math.h"
#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Game {

class PanAndZoom;

/// The way to the scene's camera and the HUD's. It moves the view through the `PanAndZoom` beneath it.
class GameCamera : public Nimbra::SceneSingletonBase<GameCamera> {
public:
    Engine::Camera& MainCamera() const { return *mainCamera; }
    void SetMainCamera(Engine::Camera& camera);
    Engine::Camera& UICamera() const { return *uiCamera; }
    void SetUICamera(Engine::Camera& camera);

    /// Back to the view with which an episode starts.
    void ResetCamera();
    /// Half the visible height, in world units.
    void ChangeCameraSize(int size);
    void MoveCameraTo(Engine::Vec3 pos, bool boundCheck);
    Engine::Vec3 GetNearestPosInBound(Engine::Vec3 pos) const;
    /// Puts the object in the middle of the view, at the depth that it has.
    void CenterInView(Engine::Object& object) const;

    /// The point in the HUD's space that lies at the same place on the screen.
    Engine::Vec3 WorldToUIPos(Engine::Vec3 worldPos) const;
    Engine::Vec3 UIToWorldPos(Engine::Vec3 pos) const;

private:
    void OnInstanceCreate() override;

    Engine::Handle<Engine::Camera> mainCamera;
    Engine::Handle<Engine::Camera> uiCamera;
    Engine::Handle<PanAndZoom> panAndZoom;
};

} // namespace Game
