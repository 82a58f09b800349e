/*
 * Reports pointer events on screen. On enabling, `OnEnable` connects `Show` to six signals, each
 * with its own name bound in front, and connects the mouse sparkle to the down signal as well.
 * `Show` then moves the marker and writes the event's name and position.
 */
#include "Nimbra/Demo/PointerDemo.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/UI/Common/Utils/TouchEffect.h"
#include "Nimbra/UI/UIManager/PointerScreen.h"

#include <fmt/core.h>
#include <glm/common.hpp>

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<PointerDemo> PointerDemoType;
}

void PointerDemo::Describe(Schema<PointerDemo>& schema) {
    schema.Field("marker", &PointerDemo::marker)
        .Field("readout", &PointerDemo::readout)
        .Field("touchEffect", &PointerDemo::touchEffect);
}

void PointerDemo::OnEnable() {
    // The name is bound as a view, so its text must outlive the connection; the literals below do.
    const auto report = [this](PointerScreen::PointerSignal& signal, std::string_view happening) {
        WhileEnabled(signal.Connect(std::bind_front(&PointerDemo::Show, this, happening)));
    };
    auto& events = PointerScreen::GetEvents();
    report(events.OnPointerDownEvent, "Down");
    report(events.OnPointerUpEvent, "Up");
    report(events.OnPointerClickEvent, "Click");
    report(events.OnBeginDragEvent, "Begin drag");
    report(events.OnDragEvent, "Drag");
    report(events.OnEndDragEvent, "End drag");
    WhileEnabled(events.OnPointerDownEvent.Connect(std::bind_front(&PointerDemo::SparkleForMouse, this)));
}

void PointerDemo::Show(std::string_view happening, const PointerEvent& event) {
    const Rect area = Rectangle().LocalRect();
    // Clamped on each axis: in an area from -100 to 100, a pointer at 130 leaves the marker at
    // 100. The readout keeps the unclamped screen position.
    marker->SetLocalPosition({glm::clamp(Rectangle().ScreenToLocal(event.position), area.min, area.max), 0});
    readout->SetText(fmt::format("{0} at {1:.0f}, {2:.0f}", happening, event.position.x, event.position.y));
}

void PointerDemo::SparkleForMouse(const PointerEvent& event) {
    // The effect answers fingers by itself.
    if (event.pointerId == PointerEvent::MouseId)
        touchEffect->PlayTouchEffect(event.position);
}

} // namespace Nimbra
