#pragma once

#include "Services/Local/EventFile.h"
#include "Services/SocialNetwork.h"

namespace Services {

/// Records each activation in "social.jsonl". It has no screens, so it never hides the game.
class LocalSocialNetwork : public SocialNetwork {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> onComplete, std::function<void(bool)> onHideGame) override;
    void ActivateApp() override { file.Record("activate_app", {}, {}); }

private:
    EventFile file{"social.jsonl"};
    bool initialized = false;
};

} // namespace Services
