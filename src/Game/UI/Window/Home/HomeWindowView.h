#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Toggle;
} // namespace Engine

namespace Game {

/// A tab of the home window.
class HomeWindowView : public Engine::Component {
public:
    static void Describe(Engine::Schema<HomeWindowView>& schema);

    void Show();
    void Hide();
    Engine::Toggle& Selector() const { return *toggle; }

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    Engine::Handle<Engine::Toggle> toggle;
};

} // namespace Game
