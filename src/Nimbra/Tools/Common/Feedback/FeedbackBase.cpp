/*
 * Ties the moment an effect plays to feedbackMode, while derived classes supply the effect itself.
 * OnCreate looks up the control that the mode needs, and OnEnable then connects to it; the other
 * modes act straight from the lifecycle methods.
 */
#include "Nimbra/Tools/Common/Feedback/FeedbackBase.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Toggle.h"

namespace Nimbra {

using namespace Engine;

void FeedbackBase::Describe(Schema<FeedbackBase>& schema) {
    schema.Field("feedbackMode", &FeedbackBase::feedbackMode)
        .Field("delay", &FeedbackBase::delay)
        .Field("toggleOn", &FeedbackBase::toggleOn)
        .Handler("StartFeedback", &FeedbackBase::StartFeedback)
        .Handler("StopFeedback", &FeedbackBase::StopFeedback);
}

// An override has to call this, or both handles stay empty and OnEnable connects nothing.
void FeedbackBase::OnCreate() {
    if (feedbackMode == FeedbackMode::OnToggle)
        toggle = Owner().Get<Toggle>();
    else if (feedbackMode == FeedbackMode::OnClick)
        button = Owner().Get<Button>();
}

void FeedbackBase::OnEnable() {
    if (button)
        WhileEnabled(button->onClick.Connect([this] { StartFeedback(); }));
    if (toggle)
        WhileEnabled(toggle->onValueChanged.Connect([this](bool isOn) { OnToggled(isOn); }));
    if (feedbackMode == FeedbackMode::OnEnable)
        StartFeedback();
}

void FeedbackBase::OnStart() {
    if (feedbackMode == FeedbackMode::OnCreated)
        StartRoutine(PlayAfterDelay());
}

void FeedbackBase::OnDestroy() {
    if (feedbackMode == FeedbackMode::OnDestroyed)
        StartFeedback();
    StopFeedback();
}

Routine FeedbackBase::PlayAfterDelay() {
    // A delay of zero or less plays without suspending at all.
    if (delay > 0)
        co_await Seconds{delay};
    StartFeedback();
}

void FeedbackBase::OnToggled(bool isOn) {
    // With toggleOn false only switching off passes, and the selection test below then does not
    // apply.
    if (feedbackMode != FeedbackMode::OnToggle || isOn != toggleOn)
        return;
    // A toggle that code or another control has switched on stays silent.
    if (!isOn || EventSystem::Selected() == &Owner())
        StartFeedback();
}

} // namespace Nimbra
