/*
 * Copies the request on opening, shows only the buttons that it calls for, and works from that
 * copy until the next opening. Yes and no both go through Answer, which runs the callback and then
 * closes the popup if the request allows it. Closing is left to the UIPopup on the same object.
 */
#include "Nimbra/UI/Common/Popup/GeneralPopup.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/UI/UIManager/UIPopup.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<GeneralPopup> GeneralPopupType;
}

void GeneralPopup::Describe(Engine::Schema<GeneralPopup>& schema) {
    schema.Field("yesBtn", &GeneralPopup::yesBtn)
        .Field("noBtn", &GeneralPopup::noBtn)
        .Field("closeBtn", &GeneralPopup::closeBtn)
        .Field("title", &GeneralPopup::title)
        .Field("body", &GeneralPopup::body)
        .Handler("UI_OnClickYes", &GeneralPopup::UI_OnClickYes)
        .Handler("UI_OnClickNo", &GeneralPopup::UI_OnClickNo)
        .Handler("UI_OnClickClose", &GeneralPopup::UI_OnClickClose);
}

void GeneralPopup::OnOpenWindow(const IWindowParams* windowParams) {
    request = ParamsAs<GeneralPopupParam>(windowParams);
    title->SetText(request.title);
    body->SetText(request.body);
    yesBtn->Owner().SetActive(request.onYes != nullptr);
    noBtn->Owner().SetActive(request.onNo != nullptr);
    closeBtn->Owner().SetActive(request.allowClickToClose);
}

void GeneralPopup::OnCloseWindow() {
    // Releases whatever the callbacks captured now, rather than at the next opening.
    request.onYes = nullptr;
    request.onNo = nullptr;
}

void GeneralPopup::UI_OnClickClose() {
    if (request.allowClickToClose)
        Close();
}

void GeneralPopup::Answer(const std::function<void()>& callback) {
    // A copy, because a callback that closes the popup makes it forget that very callback.
    if (const std::function<void()> kept{callback})
        kept();
    // Read after the callback: if that has opened this same popup again, the flag of the new
    // request counts.
    if (request.allowAutoClose)
        Close();
}

void GeneralPopup::Close() {
    Owner().Require<UIPopup>().OnClosing();
}

} // namespace Nimbra
