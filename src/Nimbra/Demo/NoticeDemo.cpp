/*
 * Passes the text that a button supplies to the user interface. A plain toast is requested at
 * once, while the hourglass, the question and the connection check receive toasts as callbacks,
 * made by `Toast`, to be shown when their outcome is known.
 */
#include "Nimbra/Demo/NoticeDemo.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Network/ConnectionManager.h"
#include "Nimbra/UI/Common/Popup/GeneralPopupParam.h"
#include "Nimbra/UI/UIManager/UIManager.h"

namespace Nimbra {

using namespace Engine;

namespace {

const ComponentType<NoticeDemo> NoticeDemoType;

// Seconds.
constexpr float HourglassDelay = 0.2F;
constexpr float HourglassDuration = 2;

// The returned function owns its message, because it may run after the handler that received the
// text by reference has returned.
std::function<void()> Toast(std::string message) {
    return [message = std::move(message)] { UIManager::ShowSystemMessage(message); };
}

} // namespace

void NoticeDemo::Describe(Schema<NoticeDemo>& schema) {
    schema.Handler("ShowToast", &NoticeDemo::ShowToast)
        .Handler("ShowHourglass", &NoticeDemo::ShowHourglass)
        .Handler("Ask", &NoticeDemo::Ask)
        .Handler("ShowToastIfConnected", &NoticeDemo::ShowToastIfConnected);
}

void NoticeDemo::ShowToast(const std::string& message) {
    UIManager::ShowSystemMessage(message);
}

void NoticeDemo::ShowHourglass(const std::string& message) {
    UIManager::StartHourglass(HourglassDelay, HourglassDuration, message, Toast("The hourglass has run out."));
}

void NoticeDemo::Ask(const std::string& question) {
    GeneralPopupParam param;
    param.title = "Question";
    param.body = question;
    // These calls build the callbacks for the two answers and show nothing yet.
    param.onYes = Toast("You said yes.");
    param.onNo = Toast("You said no.");
    param.allowClickToClose = true;
    UIManager::OpenWindow(WindowType::GeneralPopup, param);
}

void NoticeDemo::ShowToastIfConnected(const std::string& message) {
    ConnectionManager::Instance()->Check(Toast(message));
}

} // namespace Nimbra
