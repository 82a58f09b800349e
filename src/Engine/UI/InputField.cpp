/*
 * Edits one line of text byte by byte but moves in whole UTF-8 characters. Keys, presses and
 * SetText end in Change or MoveCaret, which keep the caret index inside the text and restart the
 * blink. Each update then places the caret and slides the label so that the caret stays in view.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

#include <cmath>

namespace Engine {

namespace {
const ComponentType<InputField> InputFieldType;

constexpr float CaretWidth = 4;
constexpr double BlinkSeconds = 1;

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// Steps back over continuation bytes to the start of a character. In "aé", bytes 61 C3 A9, index 3
// passes A9 and stops at 1; index 0 stays 0.
std::size_t CharacterBefore(std::string_view text, std::size_t index) {
    while (index > 0 && ContinuesCharacter(text[--index])) {
    }
    return index;
}

std::size_t CharacterAfter(std::string_view text, std::size_t index) {
    while (index < text.size() && ++index < text.size() && ContinuesCharacter(text[index])) {
    }
    return index;
}

/// Pasted text may hold line breaks and the like.
std::string WithoutControls(std::string text) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative, and every
    // non-ASCII character would be dropped.
    std::erase_if(text, [](char byte) { return static_cast<unsigned char>(byte) < ' '; });
    return text;
}
} // namespace

void InputField::Describe(Schema<InputField>& schema) {
    schema.Base<Selectable>()
        .Field("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Field("text", &InputField::text)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Field("onSubmit", &InputField::onSubmit);
}

InputField::InputField() {
    pressedColor = White;
    pressedScale = 1;
}

void InputField::SetText(std::string value) {
    // Read before the call, because the move may empty `value` before its size is taken.
    const std::size_t end = value.size();
    Change(std::move(value), end);
}

bool InputField::IsFocused() const {
    return EventSystem::Selected() == &Owner();
}

void InputField::Focus() {
    if (IsInteractable())
        EventSystem::Select(&Owner());
    MoveCaretToEnd();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    MoveCaret(label->IndexAt(label->Rectangle().ScreenToLocal(event.position)));
}

void InputField::OnKey(const Keystroke& stroke) {
    if (!stroke.text.empty()) {
        // A stroke with text counts as typing whatever its key. If only control characters came,
        // the text stays equal and no change is signalled.
        Replace(caretIndex, caretIndex, WithoutControls(stroke.text));
        return;
    }
    switch (stroke.key) {
    case Key::Backspace: return Replace(CharacterBefore(text, caretIndex), caretIndex, "");
    case Key::Delete: return Replace(caretIndex, CharacterAfter(text, caretIndex), "");
    case Key::Left: return MoveCaret(CharacterBefore(text, caretIndex));
    case Key::Right: return MoveCaret(CharacterAfter(text, caretIndex));
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaretToEnd();
    case Key::Escape: return EventSystem::Select(nullptr);
    // Deselecting first lets onEndEdit go out before onSubmit.
    case Key::Return: EventSystem::Select(nullptr); return onSubmit.Emit(text);
    default: return;
    }
}

void InputField::OnDeselect() {
    if (caret)
        caret->SetEnabled(false);
    onEndEdit.Emit(text);
}

void InputField::OnCreate() {
    label->SetRichText(false);
    label->SetWrap(false);
    // As a child of the label, the caret moves along when KeepInView shifts the label.
    caret = Object::Create("Caret", &label->Owner()).Add<Image>();
    caret->SetColor(label->GetColor());
    caret->SetCatchesPointer(false);
    caret->SetEnabled(false);
    ShowText();
}

void InputField::OnUpdate() {
    // An unfocused field goes on updating while it is still shifted, using index 0 to scroll back
    // to the start of the text.
    if (!caret || (!IsFocused() && shift == 0))
        return;
    const Vec2 point = label->CaretPosition(IsFocused() ? caretIndex : 0);
    KeepInView(point.x);
    caret->Rectangle().SetSize({CaretWidth, label->FontSize()});
    caret->Owner().SetLocalPosition({point, 0});
    caret->SetEnabled(IsFocused());
    // Visible for the first half second after a move, hidden for the next, and so on.
    caret->SetAlpha(std::fmod(Time::RealNow() - caretMovedAt, BlinkSeconds) < BlinkSeconds / 2 ? 1 : 0);
}

// Works on a copy, so Change can still compare with the old text. Replacing bytes 1 to 2 of "abcd"
// with "xy" gives "axycd" and caret 3.
void InputField::Replace(std::size_t from, std::size_t to, std::string_view insertion) {
    Change(std::string{text}.replace(from, to - from, insertion), from + insertion.size());
}

void InputField::Change(std::string value, std::size_t newCaretIndex) {
    const bool differs = text != value;
    text = std::move(value);
    // Must follow the assignment, since MoveCaret clamps to the new text's size. The signal goes
    // last, when caret and label already agree with the text.
    MoveCaret(newCaretIndex);
    ShowText();
    if (differs)
        onValueChanged.Emit(text);
}

void InputField::MoveCaret(std::size_t index) {
    caretIndex = std::min(index, text.size());
    caretMovedAt = Time::RealNow();
}

void InputField::ShowText() {
    label->SetText(text);
    if (placeholder)
        placeholder->SetActive(text.empty());
}

void InputField::KeepInView(float caretX) {
    RectTransform& box = label->Rectangle();
    const float right = box.LocalRect().max.x - CaretWidth;
    const float overflow = std::max(label->CaretPosition(text.size()).x - right, 0.0F);
    const float kept = std::clamp(shift, 0.0F, overflow);
    // Shifts no further than needed. With a label from 0 to 200, `right` is 196; a caret at 300 at
    // the end of the text asks for 104. Moving it to 50 then lowers the shift to 50, which puts
    // the caret at the left edge.
    const float wanted = std::min(std::max(kept, caretX - right), caretX - box.LocalRect().min.x);
    if (wanted != shift)
        box.SetAnchoredPosition(box.AnchoredPosition() + Vec2{std::exchange(shift, wanted) - wanted, 0});
}

} // namespace Engine
