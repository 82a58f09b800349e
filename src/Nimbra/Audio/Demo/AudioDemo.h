#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Lets the buttons of a demo scene play effects and music by name.
class AudioDemo : public Engine::Component {
public:
    static void Describe(Engine::Schema<AudioDemo>& schema);

    void PlaySFX(const std::string& sfx);
    void PlayBGM(const std::string& bgm);

private:
    void OnStart() override;
};

} // namespace Nimbra
