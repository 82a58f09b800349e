#pragma once

#include "Nimbra/UI/UIManager/IWindowParams.h"

#include <functional>
#include <string>

namespace Nimbra {

/// What the general popup shows and does.
struct GeneralPopupParam : IWindowParams {
    std::string title;
    std::string body;
    std::function<void()> onYes;    ///< Without one there is no yes button.
    std::function<void()> onNo;     ///< Without one there is no no button.
    bool allowClickToClose = false; ///< Shows the close button.
    bool allowAutoClose = true;     ///< Yes and no close the popup after their callback.
};

} // namespace Nimbra
