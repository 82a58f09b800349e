#pragma once

#include "Nimbra/UI/UIManager/UIWindow.h"

namespace Nimbra {

/// A window that lies over the others and the HUD without hiding them.
class UIPopup : public UIWindow {
public:
    void OpenWindow(const IWindowParams* windowParams) override;
    void OnClosing() override;
    void OnCloseClicked() override;
};

} // namespace Nimbra
