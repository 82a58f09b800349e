#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class Toggle;
} // namespace Engine

namespace Nimbra {

/// A small effect that scene data adds to an object. This base decides when it plays.
class FeedbackBase : public Engine::Component {
public:
    enum class FeedbackMode { OnCreated, OnDestroyed, OnClick, OnToggle, OnEnable, Manual = 99 };

    static void Describe(Engine::Schema<FeedbackBase>& schema);

    virtual void StartFeedback() = 0;
    virtual void StopFeedback() = 0;

    FeedbackMode feedbackMode = FeedbackMode::OnCreated;
    float delay = 0;      ///< For `OnCreated`, in seconds of game time.
    bool toggleOn = true; ///< For `OnToggle`: whether switching on or switching off plays it.

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnStart() override;
    void OnDestroy() override;

    Engine::Routine PlayAfterDelay();
    void OnToggled(bool isOn);

    Engine::Handle<Engine::Button> button;
    Engine::Handle<Engine::Toggle> toggle;
};

constexpr auto NamesOf(FeedbackBase::FeedbackMode) {
    using Mode = FeedbackBase::FeedbackMode;
    return std::to_array<Engine::EnumName<Mode>>({{Mode::OnCreated, "OnCreated"},
                                                  {Mode::OnDestroyed, "OnDestroyed"},
                                                  {Mode::OnClick, "OnClick"},
                                                  {Mode::OnToggle, "OnToggle"},
                                                  {Mode::OnEnable, "OnEnable"},
                                                  {Mode::Manual, "Manual"}});
}

} // namespace Nimbra
