#pragma once

#include "Engine/Core/Handle.h"
#include "Services/AdNetwork.h"

namespace Engine {
class Object;
}

namespace Services {

/// A banner with tips for our own game: the template "Online/Banner".
class HouseBanner : public BannerView, public std::enable_shared_from_this<HouseBanner> {
public:
    /// `load` asks the network, and gives the error that the load will end with.
    HouseBanner(AdPosition edge, AdResponse answer, std::function<AdNetwork::Error()> load);

    std::optional<AdResponse> Response() const override;
    void Load() override;
    void Show() override { SetWanted(true); }
    void Hide() override { SetWanted(false); }
    void Destroy() override;

    float Width() const override;
    float Height() const override;

private:
    void OnLoadEnded(const AdNetwork::Error& error);
    void SetWanted(bool value);

    AdResponse response;
    std::function<AdNetwork::Error()> request;
    Engine::Handle<Engine::Object> root;
    Engine::Handle<Engine::Object> strip;
    bool wanted = true;
    bool filled = false;
    bool seen = false;
};

} // namespace Services
