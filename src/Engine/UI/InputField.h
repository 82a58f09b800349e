#pragma once

#include "Engine/UI/Selectable.h"

namespace Engine {

class Image;
class Text;

/// One line of text that the player can edit.
class InputField : public Selectable {
public:
    static void Describe(Schema<InputField>& schema);

    InputField();

    const std::string& GetText() const { return text; }
    /// Puts the caret at the end, and raises `onValueChanged` when the text differs.
    void SetText(std::string value);

    bool IsFocused() const;
    /// Takes the keys, with the caret at the end.
    void Focus();
    void MoveCaretToEnd() { MoveCaret(text.size()); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnKey(const Keystroke& stroke) override;
    void OnDeselect() override;

    Signal<std::string> onValueChanged;
    /// At Return or Escape, or when something else is pressed.
    Signal<std::string> onEndEdit;
    /// At Return, after `onEndEdit`.
    Signal<std::string> onSubmit;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Replace(std::size_t from, std::size_t to, std::string_view insertion);
    void Change(std::string value, std::size_t newCaretIndex);
    void MoveCaret(std::size_t index);
    void ShowText();
    void KeepInView(float caretX);

    Handle<Text> label;
    Handle<Object> placeholder;
    Handle<Image> caret;
    std::string text;
    std::size_t caretIndex = 0; ///< In bytes.
    double caretMovedAt = 0;
    float shift = 0; ///< How far the label has been pushed left to keep the caret in view.
};

} // namespace Engine
