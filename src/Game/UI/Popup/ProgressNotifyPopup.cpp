/*
 * Puts the text from its opening parameters into a label, and asks for a forced ad when it closes.
 */
#include "Game/UI/Popup/ProgressNotifyPopup.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Text.h"
#include "Game/GameManager.h"

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
const ComponentType<ProgressNotifyPopup> ProgressNotifyPopupType;
} // namespace

void ProgressNotifyPopup::Describe(Schema<ProgressNotifyPopup>& schema) {
    schema.Field("progressText", &ProgressNotifyPopup::progressText);
}

void ProgressNotifyPopup::OnOpenWindow(const IWindowParams* windowParams) {
    // The opener has to pass a ProgressNotifyPopupParam with the finished text, as nothing is
    // composed here.
    progressText->SetText(ParamsAs<ProgressNotifyPopupParam>(windowParams).text);
}

void ProgressNotifyPopup::OnCloseWindow() {
    // Tied to closing and not to a button, so the request does not depend on what closed the
    // window.
    GameManager::Instance()->ShowForcedAd("progress_notify_force", {});
}

} // namespace Game
