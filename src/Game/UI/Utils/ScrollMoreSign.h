#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class RecycledList;
} // namespace Engine

namespace Game {

/// Shows, under a column that is longer than its view, which way the rest of it lies, and glides there on a tap.
class ScrollMoreSign : public Engine::Component {
public:
    static void Describe(Engine::Schema<ScrollMoreSign>& schema);

    void UI_OnClick();

private:
    void OnEnable() override { Show(); }
    void OnUpdate() override { Show(); }
    void Show();

    Engine::Handle<Engine::RecycledList> list;
    Engine::Handle<Engine::Object> sign;    ///< On while the list is longer than its view.
    Engine::Handle<Engine::Object> further; ///< On the sign while more lies below the view.
    Engine::Handle<Engine::Object> back;    ///< On the sign once only the start is out of view.
    float pace = 2000;                      ///< Of a glide, in canvas units a second.
};

} // namespace Game
