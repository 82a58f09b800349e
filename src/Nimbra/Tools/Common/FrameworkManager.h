#pragma once

#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"
#include "Services/RemoteConfig.h"

namespace Nimbra {

/// Brings the online services up, and turns away a build that is too old. The game plays without waiting for it.
class FrameworkManager : public SceneSingletonBase<FrameworkManager> {
public:
    /// Each part of a dotted version is worth 100 times the next: "1.2.3" is 10203. Anything else throws, and so does
    /// a result beyond 32 bits.
    static int ParseVersion(std::string_view version);

    /// True once the start-up is over, whether or not the services could be reached.
    bool IsInitialized() const { return initialized; }

private:
    struct UserAttributes : Services::RemoteConfig::Attributes {};
    struct AppAttributes : Services::RemoteConfig::Attributes {};

    void OnStart() override { StartUp(); }

    Engine::Task<> StartUp();
    Engine::Task<> GoOnline();
    Engine::Routine SetupAnalytics();
    void CheckVersion();

    bool initialized = false;
};

} // namespace Nimbra
