/*
 * Turns a text id or a plain text into what the label displays. SetTextId and the static text both
 * end in SetPlainText, which keeps the undecorated text in finalText. Refresh builds the tagged
 * string afresh from that, so a new gradient or material needs no second lookup.
 */
#include "Nimbra/Localization/LocalizedText.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Text.h"
#include "Nimbra/Localization/Manager/LocalizationManager.h"

#include <fmt/args.h>

namespace Nimbra {

using namespace Engine;

namespace {

const ComponentType<LocalizedText> LocalizedTextType;

std::string Tagged(const std::string& content, std::string_view tag, std::string_view name) {
    return name.empty() ? content : fmt::format("<{0}={1}>{2}</{0}>", tag, name, content);
}

} // namespace

void LocalizedText::Describe(Schema<LocalizedText>& schema) {
    schema.Field("targetText", &LocalizedText::targetText)
        .Field("staticText", &LocalizedText::staticText)
        .Field("textId", &LocalizedText::textId)
        .Handler("SetPlainText", &LocalizedText::SetPlainText)
        .Handler("SetGradient", &LocalizedText::SetGradient)
        .Handler("SetMaterial", &LocalizedText::SetMaterial)
        .Handler("ClearGradient", &LocalizedText::ClearGradient)
        .Handler("ClearMaterial", &LocalizedText::ClearMaterial);
}

void LocalizedText::OnEnable() {
    // A window that opens late in a frame is drawn once before it starts.
    if (!hasStarted)
        ShowStaticText();
}

// Fills a static label again even if OnEnable has done so, which replaces a text set between the
// two. Once hasStarted is true, enabling the label again leaves its current text alone.
void LocalizedText::OnStart() {
    hasStarted = true;
    ShowStaticText();
}

void LocalizedText::ShowStaticText() {
    if (staticText)
        SetPlainText(textId.empty() ? "" : LocalizationManager::Instance().GetLocalizedText(textId));
}

void LocalizedText::SetTextId(std::string_view aTextId, const std::vector<std::string>& param) {
    if (aTextId.empty())
        return;
    // The text "{0} coins" with the parameter "5" becomes "5 coins". The arguments are strings, so
    // a numeric format such as {0:d} throws.
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& argument : param)
        arguments.push_back(argument);
    SetPlainText(fmt::vformat(LocalizationManager::Instance().GetLocalizedText(aTextId), arguments));
}

void LocalizedText::SetPlainText(const std::string& plainText) {
    finalText = plainText;
    Refresh();
}

void LocalizedText::SetGradient(const std::string& gradient) {
    _gradient = gradient;
    Refresh();
}

void LocalizedText::SetMaterial(const std::string& material) {
    _material = material;
    Refresh();
}

void LocalizedText::Refresh() {
    if (!targetText)
        targetText = Owner().Require<Text>();
    // The gradient is the inner tag and the material the outer one; an empty name leaves its tag
    // out.
    targetText->SetText(Tagged(Tagged(finalText, "gradient", _gradient), "material", _material));
}

} // namespace Nimbra
