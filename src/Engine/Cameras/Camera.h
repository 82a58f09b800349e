#pragma once

#include "Engine/Scene/Object.h"

namespace Engine {

/// An upright orthographic view along z that fills the screen. A screen or viewport point's z is its distance from the
/// camera.
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The running camera whose object is tagged "MainCamera", or null.
    static Camera* Main();
    /// The running cameras in the order in which they draw.
    static std::span<Camera* const> All();

    /// Half the visible height, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }

    /// What the screen is filled with before this camera draws; nothing when its alpha is 0 and another has drawn.
    Color BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(Color color) { backgroundColor = color; }

    bool Sees(Layer layer) const { return std::ranges::find(layers, layer) != layers.end(); }
    Rect VisibleArea() const;
    float PixelsPerUnit() const;

    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float orthographicSize = 5;
    Color backgroundColor;
    int depth = 0; ///< A camera draws over those of lower depth.
    std::vector<Layer> layers{Layer::Default};
};

} // namespace Engine
