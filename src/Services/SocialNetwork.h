#pragma once

#include <functional>

namespace Services {

/// The link to a social network, which wants to hear of every launch.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    /// `onHideGame` is told whether the game is in view, whenever the network's own screens come or go.
    virtual void Initialize(std::function<void()> onComplete, std::function<void(bool)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
};

} // namespace Services
