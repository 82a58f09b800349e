#pragma once

#include "Engine/Scene/Component.h"

namespace Nimbra {

/// Shows the labels beneath its object in another language, for as long as it is enabled.
class LanguageDemo : public Engine::Component {
public:
    static void Describe(Engine::Schema<LanguageDemo>& schema);

    void SwitchTo(const std::string& language);

private:
    void OnEnable() override { RefreshLabels(); }
    void OnDisable() override;

    Engine::Routine Load();
    void RefreshLabels();

    std::vector<std::string> arguments; ///< For the texts that have placeholders.
};

} // namespace Nimbra
