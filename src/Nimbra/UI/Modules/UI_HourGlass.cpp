#include "Nimbra/UI/Modules/UI_HourGlass.h"

#include "Engine/Scene/ComponentType.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<UI_HourGlass> HourGlassType;
}

void UI_HourGlass::Describe(Schema<UI_HourGlass>& schema) {
    schema.Field("delayShowObj", &UI_HourGlass::delayShowObj)
        .Field("messageObj", &UI_HourGlass::messageObj)
        .Field("messageText", &UI_HourGlass::messageText);
}

void UI_HourGlass::Show(float delay, float duration, const std::string& message,
                        std::function<void()> timeoutCallback) {
    Reset();
    Owner().SetActive(true);
    if (!message.empty()) {
        messageText->SetText(message);
        messageObj->SetActive(true);
    }
    StartRoutine(CountDown(delay, duration, std::move(timeoutCallback)));
}

void UI_HourGlass::Reset() {
    StopAllRoutines();
    messageObj->SetActive(false);
    delayShowObj->SetActive(false);
}

Routine UI_HourGlass::CountDown(float delay, float duration, std::function<void()> timeoutCallback) {
    if (delay > 0)
        co_await Seconds{delay};
    delayShowObj->SetActive(true);
    if (duration <= 0)
        co_return;
    co_await Seconds{duration};
    Stop();
    if (timeoutCallback)
        timeoutCallback();
}

} // namespace Nimbra
