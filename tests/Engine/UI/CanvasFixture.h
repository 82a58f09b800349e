#pragma once

#include "Engine/Platform/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "Support/TestApp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Tests {

/// A canvas named "UI" under a camera that is away from the origin, on a screen where a canvas unit is a pixel.
class CanvasFixture : public testing::Test {
protected:
    explicit CanvasFixture(TestApp::Setup setup = {}) : app(std::move(setup)) {
        Engine::Screen::SetSize({1080, 1920});
        app.Spawn(R"({"name": "Eye", "position": [40, 7], "components": {"Camera": {"layers": ["UI"]}}})");
        app.Spawn(R"({"name": "UI", "layer": "UI", "components": {"Canvas": {}}})");
    }

    Engine::Object& Add(std::string_view json) { return app.Spawn(json, &app.Find("UI")); }

    /// In canvas units from the canvas's bottom left corner, as left, bottom, right and top.
    std::array<long, 4> Edges(std::string_view path) const {
        const auto& canvas = app.Get<Engine::RectTransform>("UI");
        const Engine::Rect world = app.Get<Engine::RectTransform>(path).WorldRect();
        const auto inCanvas = [&](Engine::Vec2 point) {
            return Engine::Vec2{canvas.Owner().WorldToLocal({point, 0})} - canvas.LocalRect().min;
        };
        const Engine::Rect area{inCanvas(world.min), inCanvas(world.max)};
        return {std::lround(area.min.x), std::lround(area.min.y), std::lround(area.max.x), std::lround(area.max.y)};
    }

    static std::array<long, 4> Box(long left, long bottom, long right, long top) { return {left, bottom, right, top}; }

    TestApp app;
};

} // namespace Tests
