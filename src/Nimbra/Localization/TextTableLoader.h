#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Loads the built-in text table as the scene comes to life, which is before any label is enabled.
class TextTableLoader : public Engine::Component {
private:
    void OnCreate() override;
};

} // namespace Nimbra
