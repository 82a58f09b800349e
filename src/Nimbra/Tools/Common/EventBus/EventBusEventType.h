#pragma once

namespace Nimbra {

/// The keys of the `EventBus`.
enum class EventBusEventType {
    OBJECT_FOUND = 1,
    DRESSING_DATA_UPDATED = 10001,
    DRESSING_CURRENT_BACKGROUND_UPDATED = 10001, ///< The same key: either name reaches the listeners of both.
    DRESSING_CURRENT_DRESS_UPDATED = 10002,
    DRESSING_GACHA_TOKEN_UPDATED = 10003,
    DRESSING_TUTORIAL_UPDATED = 10004,
    DRESSING_BACKGROUND_DATA_UPDATED = 10005,
    DRESSING_DRESS_DATA_UPDATED = 10006
};

} // namespace Nimbra
