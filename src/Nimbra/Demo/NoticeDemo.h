#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Lets buttons raise what only code can: toasts, the hourglass, a question and the connection gate.
class NoticeDemo : public Engine::Component {
public:
    static void Describe(Engine::Schema<NoticeDemo>& schema);

    void ShowToast(const std::string& message);
    void ShowHourglass(const std::string& message);
    void Ask(const std::string& question);
    /// Shows the toast if there is a connection, and else the popup that asks for one.
    void ShowToastIfConnected(const std::string& message);
};

} // namespace Nimbra
