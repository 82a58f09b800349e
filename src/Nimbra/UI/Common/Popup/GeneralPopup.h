#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Nimbra/UI/Common/Popup/GeneralPopupParam.h"
#include "Nimbra/UI/UIManager/BaseWindowBehaviour.h"

namespace Nimbra {

/// A title, a body and up to three buttons, for every question or failure that the player sees. It must be opened with
/// a `GeneralPopupParam`.
class GeneralPopup : public BaseWindowBehaviour {
public:
    static void Describe(Engine::Schema<GeneralPopup>& schema);

    void OnOpenWindow(const IWindowParams* windowParams) override;
    void OnCloseWindow() override;

    void UI_OnClickYes() { Answer(request.onYes); }
    void UI_OnClickNo() { Answer(request.onNo); }
    void UI_OnClickClose();

private:
    void Answer(const std::function<void()>& callback);
    void Close();

    Engine::Handle<Engine::Button> yesBtn;
    Engine::Handle<Engine::Button> noBtn;
    Engine::Handle<Engine::Button> closeBtn;
    Engine::Handle<Engine::Text> title;
    Engine::Handle<Engine::Text> body;

    GeneralPopupParam request;
};

} // namespace Nimbra
