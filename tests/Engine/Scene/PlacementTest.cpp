/*
 * Checks the geometry of placed objects with numbers that can be worked out by hand: transforms
 * under parents, point tests against turned and stretched colliders, and a camera led by a virtual
 * one. Each test spawns its objects from JSON and compares world, local or screen coordinates.
 */
#include "Engine/Cameras/ImpulseSource.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Physics/Collider.h"
#include "Support/TestApp.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;

MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 1e-3F;
}

TEST(Transform, FollowsItsParentsAndKeepsItsPlaceWhenMoved) {
    TestApp app;
    Object& parent =
        app.Spawn(R"({"position": [10, 0], "rotation": 90, "scale": 2, "children": [{"position": [1, 0]}]})");
    Object& child = parent.Child(0);
    // The child's (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by (10,
    // 0).
    EXPECT_THAT(child.Position(), IsNear(10, 2, 0));

    parent.SetLocalPosition({20, 0, 0});
    child.SetAngle(-30);
    EXPECT_THAT(child.Position(), IsNear(20, 2, 0));
    // The parent's 90 is taken from -30, and -120 is read back as 240.
    EXPECT_NEAR(child.LocalAngle(), 240, 1e-3);

    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(20, 2, 0));
    EXPECT_THAT(child.LocalScale(), IsNear(2, 2, 2));
    EXPECT_NEAR(child.Angle(), 330, 1e-3);

    child.LookAt({23, 6, 0});
    // The way from (20, 2) to (23, 6) is (3, 4), of length 5. The axis still carries the scale of
    // 2, hence the division.
    EXPECT_THAT(child.World().z / 2.0F, IsNear(0.6, 0.8, 0));

    // A scale of zero cannot be inverted, so no local position could keep the child's place; zero
    // is expected rather than infinities.
    parent.SetLocalScale(Vec3{0});
    child.SetParent(&parent);
    EXPECT_THAT(child.LocalPosition(), IsNear(0, 0, 0));
}

TEST(Collider, PointTestsRespectTheTransform) {
    // Stretched along its own x, then turned upright, so that local (x, y) lies at world (5 - y, 2x).
    const std::string place = R"({"position": [5, 0], "rotation": 90, "scale": [2, 1], "components": )";
    // The outside point of the box is local (0, -0.6), past its half height of 0.5. That of the
    // circle is local (1.8, -0.8), about 1.13 from the centre (1, 0); a circle merely doubled in
    // the world would wrongly contain it.
    const struct {
        std::string shape;
        Vec2 inside;
        Vec2 outside;
    } cases[] = {
        {R"({"BoxCollider": {"size": [2, 1]}})", {5.4, 1.9}, {5.6, 0}},
        {R"({"CircleCollider": {"radius": 1, "offset": [1, 0]}})", {5, 3.9}, {5.8, 3.6}},
    };
    TestApp app;
    for (const auto& [shape, inside, outside] : cases) {
        auto& collider = app.Spawn(place + shape + "}").Require<Collider>();
        EXPECT_TRUE(collider.OverlapPoint(inside)) << shape;
        EXPECT_FALSE(collider.OverlapPoint(outside)) << shape;
        collider.SetEnabled(false);
        EXPECT_FALSE(collider.OverlapPoint(inside)) << shape;
    }
}

TEST(Camera, FollowsTheRigConvertsPointsAndSettlesAfterAnImpulse) {
    TestApp app;
    app.Spawn(R"({"name": "Rig", "components": {
        "VirtualCamera": {"camera": "Eye", "follow": "Target", "orthographicSize": 8}, "ImpulseSource": {}}, "children": [
        {"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {}}},
        {"name": "Target", "position": [-8, -7]}]})");
    app.Step();
    const Camera& camera = *Camera::Main();
    // The camera stands at (-8, -7) and sees 8 units up and down, so the lower edge is at -15. One
    // unit is 60 pixels, which puts (-7, -7) 60 to the right of the screen's centre at (270, 480).
    EXPECT_THAT(camera.ScreenToWorld({0, 0, 10}), IsNear(-12.5, -15, 0));
    EXPECT_THAT(camera.WorldToScreen({-7, -7, 0}), IsNear(330, 480, 10));

    app.Get<ImpulseSource>("Rig").GenerateImpulse();
    app.Step();
    EXPECT_NE(camera.Owner().Position(), Vec3(-8, -7, -10));
    app.Wait(1);
    // The comparison is exact: the shake may leave no remainder behind.
    EXPECT_EQ(camera.Owner().Position(), Vec3(-8, -7, -10));
}

} // namespace
} // namespace Tests
