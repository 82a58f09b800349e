#include "Nimbra/Tools/Common/Profiler/MemoryUsageDisplay.h"

#include "Engine/Graphics/MemoryCounter.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Overlay.h"

#include <fmt/core.h>

namespace Nimbra {

using namespace Engine;

namespace {

const ComponentType<MemoryUsageDisplay> MemoryUsageDisplayType;

struct Line {
    std::string_view counter;
    std::string_view caption;
};

constexpr std::array Lines{
    Line{"Total Reserved Memory", "Total Reserved Memory"},
    Line{"GC Reserved Memory", "GC Reserved Memory"},
    Line{"Texture Memory", "Texture Used Memory"},
    Line{"Mesh Memory", "Mesh Used Memory"},
};

constexpr std::int64_t Megabyte = 1 << 20;

// Screen pixels.
constexpr Vec2 Corner{10, 30};
constexpr Vec2 Extent{800, 150};
constexpr float FontSize = 30;

} // namespace

void MemoryUsageDisplay::OnEnable() {
    WhileEnabled(Overlay::Current().onDraw.Connect(
        [this](Overlay& overlay) { overlay.TextArea(Corner, Extent, _statsText, FontSize); }));
}

void MemoryUsageDisplay::OnUpdate() {
    _statsText.clear();
    for (const Line& line : Lines) {
        if (const auto bytes = ReadMemoryCounter(line.counter))
            _statsText += fmt::format("{0}: {1} MB\n", line.caption, *bytes / Megabyte);
    }
}

} // namespace Nimbra
