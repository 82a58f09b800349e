#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Makes a rectangle fill the height of its parent, less what the banner takes at the moment.
class KeepAboveBanner : public Engine::Component {
private:
    void OnUpdate() override;
};

} // namespace Nimbra
