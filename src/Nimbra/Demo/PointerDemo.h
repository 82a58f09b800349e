#pragma once

#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/Text.h"

namespace Nimbra {

class TouchEffect;

/// Listens to the `PointerScreen`: names its last event, and lets a marker follow the pointer within this rectangle.
class PointerDemo : public Engine::UIComponent {
public:
    static void Describe(Engine::Schema<PointerDemo>& schema);

private:
    void OnEnable() override;

    void Show(std::string_view happening, const Engine::PointerEvent& event);
    void SparkleForMouse(const Engine::PointerEvent& event);

    Engine::Handle<Engine::Object> marker;
    Engine::Handle<Engine::Text> readout;
    Engine::Handle<TouchEffect> touchEffect;
};

} // namespace Nimbra
