#pragma once

#include "Engine/UI/Text.h"

namespace Nimbra {

/// The busy indicator.
class UI_HourGlass : public Engine::Component {
public:
    static void Describe(Engine::Schema<UI_HourGlass>& schema);

    /// The message shows at once and the glass after `delay`. With a `duration` above 0 it stops that much later, and
    /// then runs the callback. Seconds of game time. It replaces a run under way, whose callback is dropped.
    void Show(float delay, float duration, const std::string& message, std::function<void()> timeoutCallback);
    void Stop() { Owner().SetActive(false); }

private:
    void OnDisable() override { Reset(); }
    void Reset();
    Engine::Routine CountDown(float delay, float duration, std::function<void()> timeoutCallback);

    Engine::Handle<Engine::Object> delayShowObj;
    Engine::Handle<Engine::Object> messageObj;
    Engine::Handle<Engine::Text> messageText;
};

} // namespace Nimbra
