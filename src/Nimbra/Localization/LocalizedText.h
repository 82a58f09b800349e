#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
}

namespace Nimbra {

/// Fills a label from the text table, or with a plain text, and can wrap it in a gradient and a material.
class LocalizedText : public Engine::Component {
public:
    static void Describe(Engine::Schema<LocalizedText>& schema);

    /// Shows the id's text with `param` in place of {0}, {1} and so on. An empty id does nothing. A text that is no
    /// such format throws, and the label stays as it is.
    void SetTextId(std::string_view aTextId, const std::vector<std::string>& param);
    void SetPlainText(const std::string& plainText);

    /// By its name in text-styles.json; none when that is empty.
    void SetGradient(const std::string& gradient);
    void SetMaterial(const std::string& material);
    void ClearGradient() { SetGradient(""); }
    void ClearMaterial() { SetMaterial(""); }

    /// The id of a static label.
    const std::string& TextId() const { return textId; }

private:
    void OnEnable() override;
    void OnStart() override;

    void ShowStaticText();
    void Refresh();

    Engine::Handle<Engine::Text> targetText; ///< Unless set, the label on this object.
    bool staticText = true;
    std::string textId;
    std::string _gradient;
    std::string _material;
    std::string finalText;
    bool hasStarted = false;
};

} // namespace Nimbra
