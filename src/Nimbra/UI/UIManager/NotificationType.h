#pragma once

#include "Engine/Core/EnumNames.h"

namespace Nimbra {

/// Names every notification.
enum class NotificationType { None, SystemMessage, Hourglass, Networking };

constexpr auto NamesOf(NotificationType) {
    return Engine::NamesInOrder<NotificationType>("None", "SystemMessage", "Hourglass", "Networking");
}

} // namespace Nimbra
