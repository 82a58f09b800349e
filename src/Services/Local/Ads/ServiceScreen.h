#pragma once

#include "Engine/Scene/Component.h"

namespace Services {

/// A screen of a service's own, which lies over the whole game. Game time stands still for as long as it is there.
class ServiceScreen : public Engine::Component {
public:
    static void Describe(Engine::Schema<ServiceScreen>& schema);

    /// Shows the template of that name from "Online/". `onClosed` is told whether the player accepted, or just left.
    static ServiceScreen& Open(std::string_view name, std::function<void(bool)> onClosed);

    void Accept() { Close(true); }
    void Dismiss() { Close(false); }
    /// Fills in the part of the screen that is not fixed.
    void SetText(const std::string& text) const { onText.Emit(text); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Close(bool accepted);

private:
    Engine::Signal<std::string> onText;
    std::function<void(bool)> closed;
    float scaleBefore = 1;
};

} // namespace Services
