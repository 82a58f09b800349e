#pragma once

#include "Engine/UI/Image.h"

namespace Engine {
class Text;
}

namespace Nimbra {

enum class ProgressbarCTypes { Text, NoText };
enum class ProgressbarCTextTypes { None, Percent, Range };
enum class ProgressbarCTextDecimal { None, One, Two };

/// A filled image that follows a value, with an optional text and up to two markers that ride on its tip. Fill and text
/// are first drawn by a setter or `Refresh`.
class UI_ProgressBarC : public Engine::UIComponent {
public:
    /// Flags: which tip markers are used.
    enum ProgressbarType : int { Nothing = 0, TypeA = 1, TypeB = 2, Everything = TypeA | TypeB };

    using TextFunction = std::function<std::string(const UI_ProgressBarC&)>;

    static void Describe(Engine::Schema<UI_ProgressBarC>& schema);

    static std::string TextNone(const UI_ProgressBarC& /*bar*/) { return {}; }
    static std::string TextPercent(const UI_ProgressBarC& bar);
    static std::string TextRange(const UI_ProgressBarC& bar);
    static std::string TextMax(const UI_ProgressBarC& bar) { return bar.maxText; }

    float Value() const { return _value; }
    void SetValue(float value);
    float Max() const { return _max; }
    void SetMax(float value);
    bool CanExceedMax() const { return _canExceedMax; }
    void SetCanExceedMax(bool value);
    ProgressbarCTypes Type() const { return type; }
    void SetType(ProgressbarCTypes value);
    ProgressbarCTextTypes TextType() const { return textType; }
    void SetTextType(ProgressbarCTextTypes value);
    const TextFunction& TextFunc() const { return textFunc; }
    void SetTextFunc(TextFunction value);

    // These show at the next update.
    ProgressbarCTextDecimal Decimal() const { return _decimal; }
    void SetDecimal(ProgressbarCTextDecimal value) { _decimal = value; }
    Engine::Handle<Engine::Image> BarImage() const { return barImage; }
    void SetBarImage(Engine::Handle<Engine::Image> value) { barImage = value; }
    const std::string& MaxText() const { return maxText; }
    void SetMaxText(std::string value) { maxText = std::move(value); }
    ProgressbarType ProgressBarTypeFlagMask() const { return _progressBarTypeFlagMask; }
    void SetProgressBarTypeFlagMask(ProgressbarType value) { _progressBarTypeFlagMask = value; }

    /// Applies every setting.
    void Refresh();

private:
    void OnStart() override;

    void ApplyTextVisibility();
    void ChooseTextFunction();
    void UpdateBarAndTips();
    void UpdateText();
    void SetUpTips();
    void UpdateTips();
    void MoveTip(Engine::RectTransform& marker) const;

    float _max = 0;
    bool _canExceedMax = false;
    float _value = 0;
    ProgressbarCTextDecimal _decimal = ProgressbarCTextDecimal::None;
    Engine::Handle<Engine::Image> barImage;
    ProgressbarCTypes type = ProgressbarCTypes::Text;
    Engine::Handle<Engine::Text> BarText;
    ProgressbarCTextTypes textType = ProgressbarCTextTypes::None;
    bool showMax = false; ///< At the maximum the text becomes `maxText`, and stays so until `Refresh` or `SetTextType`.
    std::string maxText = "MAX";
    Engine::Handle<Engine::RectTransform> typeA;
    Engine::Handle<Engine::RectTransform> typeB; ///< Is also switched on whenever the value changes.
    TextFunction textFunc = TextPercent;
    ProgressbarType _progressBarTypeFlagMask = Nothing;
    float progressbarwidth = 0;
    float lastValue = 0;
    bool isEverything = false;
    bool isNothing = false;
};

constexpr auto NamesOf(ProgressbarCTypes) {
    return Engine::NamesInOrder<ProgressbarCTypes>("Text", "NoText");
}

constexpr auto NamesOf(ProgressbarCTextTypes) {
    return Engine::NamesInOrder<ProgressbarCTextTypes>("None", "Percent", "Range");
}

constexpr auto NamesOf(ProgressbarCTextDecimal) {
    return Engine::NamesInOrder<ProgressbarCTextDecimal>("None", "One", "Two");
}

constexpr auto NamesOf(UI_ProgressBarC::ProgressbarType) {
    return Engine::NamesInOrder<UI_ProgressBarC::ProgressbarType>("Nothing", "TypeA", "TypeB", "Everything");
}

} // namespace Nimbra
