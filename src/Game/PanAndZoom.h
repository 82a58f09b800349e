#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"

namespace Engine {
struct Insets;
class RectTransform;
struct Touch;
class VirtualCamera;
} // namespace Engine

namespace Game {

/// Turns touches and the mouse into gestures on the scene: drags pan the view, pinches and the wheel zoom it, and taps
/// go to whoever listens.
class PanAndZoom : public Engine::Component {
public:
    /// Places and distances are in screen pixels.
    struct Gestures {
        Engine::Signal<Engine::Vec2> onStartTouch;
        Engine::Signal<Engine::Vec2> onEndTouch;
        Engine::Signal<Engine::Vec2> onTap;
        Engine::Signal<Engine::Vec2> onSwipe; ///< With the movement since the last frame.
        Engine::Signal<float, float> onPinch; ///< With the old and the new distance.
    };

    static void Describe(Engine::Schema<PanAndZoom>& schema);
    /// Shared by every `PanAndZoom` of the run.
    static Gestures& Events();

    bool IsTouching() const { return isTouching; }
    Engine::Vec2 TouchPosition() const { return touch0LastPosition; }
    /// The gesture under way moves the view no further.
    void CancelCamera() { cameraControlEnabled = false; }

    /// The nearest centre from which the view, as large as it is now, reaches beyond the bounds no further than the HUD
    /// reaches in from the sides of the screen.
    Engine::Vec3 GetNearestPositionInBound(Engine::Vec3 position) const;
    Engine::VirtualCamera& VCam() const { return *vCam; }
    Engine::Object& CamFollowRef() const { return *camFollowRef; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void UpdateWithMouse();
    void UpdateWithTouch();
    void UpdateOneFinger(const Engine::Touch& touch);
    void UpdateTwoFingers(const Engine::Touch& first, const Engine::Touch& second);
    void BeginTouch(Engine::Vec2 position);
    void ReleaseTouch(Engine::Vec2 position);
    void EndTouch(Engine::Vec2 position);

    void OnClick(Engine::Vec2 position) const;
    void OnSwipe(Engine::Vec2 delta);
    void OnPinch(Engine::Vec2 center, float oldDistance, float newDistance);
    void CameraInBounds();

    static bool IsPointerOverUIObject();
    bool IsZoomBlocked(Engine::Vec2 position) const;
    /// How far the HUD reaches in from each side of the screen, in pixels.
    Engine::Insets HudReach() const;

    float maxDistanceForTap = 40;   ///< Pixels.
    float maxDurationForTap = 0.4F; ///< Seconds of game time.
    bool useMouse = true;
    float mouseScrollSpeed = 2; ///< The zoom factor of one wheel step.
    float touchScrollSpeed = 2;
    bool controlCamera = true;
    Engine::Handle<Engine::VirtualCamera> vCam;
    Engine::Handle<Engine::Object> camFollowRef;
    bool ignoreUI = false; ///< Lets gestures through the UI.
    float minOrthographic = 0;
    float maxOrthographic = 0;
    bool useBounds = false;
    float boundMinX = -150;
    float boundMaxX = 150;
    float boundMinY = -150;
    float boundMaxY = 150;
    float paddingMinY = 0; ///< The view may reach below `boundMinY` by half this many pixels.
    /// The HUD along the top, bottom and left of the screen; the game has none along the right. The view may reach
    /// beyond the bounds by as far as these reach in, so that the world's edge comes out from under them.
    std::vector<Engine::Handle<Engine::RectTransform>> hudTop;
    std::vector<Engine::Handle<Engine::RectTransform>> hudBottom;
    std::vector<Engine::Handle<Engine::RectTransform>> hudLeft;

    Engine::Vec2 touch0StartPosition{0};
    Engine::Vec2 touch0LastPosition{0};
    double touch0StartTime = 0;
    bool cameraControlEnabled = true;
    bool canUseMouse = false;
    bool isTouching = false;
    bool hadTouches = false; ///< In the last frame.
};

} // namespace Game
