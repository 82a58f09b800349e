#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Keeps the banner advertisement, which shows as soon as it has loaded, from covering a scene that has no room for it.
class BannerHider : public Engine::Component {
private:
    void OnStart() override;
};

} // namespace Nimbra
