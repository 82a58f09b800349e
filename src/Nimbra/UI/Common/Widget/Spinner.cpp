/*
 * Keeps a whole number within bounds and in step with its input field. Typing, clicks and held
 * buttons change it through SetValue, which clamps, writes the text and updates the buttons. A
 * held button runs the Hold routine until it is released or the bound is reached, and both buttons
 * share one routine handle. Listeners to the change and end-edit signals get the clamped value.
 */
#include "Nimbra/UI/Common/Widget/Spinner.h"

#include "Engine/Scene/ComponentType.h"

#include <charconv>

namespace Nimbra {

using namespace Engine;

namespace {

const ComponentType<Spinner> SpinnerType;

/// Allows blanks around the number and a sign before it. Any other text counts as 0.
int ParseNumber(std::string_view text) {
    // For text of blanks alone both searches return npos: the first cut then takes everything, and
    // in the second npos + 1 is 0, so the text ends up empty and counts as 0.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    // from_chars accepts a minus but no plus. The plus of "+-5" is left in place, so that it fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int number = 0;
    const char* end = text.data() + text.size();
    // Leftover text such as the "a" of "12a" gives 0; so does a number too large for int, since
    // from_chars then leaves `number` unchanged.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

} // namespace

void Spinner::Describe(Schema<Spinner>& schema) {
    schema.Field("inputField", &Spinner::inputField)
        .Field("_min", &Spinner::_min)
        .Field("_max", &Spinner::_max)
        .Field("_step", &Spinner::_step)
        .Field("_value", &Spinner::_value)
        .Field("_fasterStep", &Spinner::_fasterStep)
        .Field("_updateButtonState", &Spinner::_updateButtonState)
        .Field("HoldStartDelay", &Spinner::HoldStartDelay)
        .Field("HoldChangeDelay", &Spinner::HoldChangeDelay)
        .Field("_plusButton", &Spinner::_plusButton)
        .Field("_minusButton", &Spinner::_minusButton)
        .Field("_holdButton", &Spinner::_holdButton)
        .Field("onValueChangeInt", &Spinner::onValueChangeInt)
        .Field("onEndEditInt", &Spinner::onEndEditInt)
        .Field("onPlusClick", &Spinner::onPlusClick)
        .Field("onMinusClick", &Spinner::onMinusClick)
        .Handler("SetValue", &Spinner::SetValue)
        .Handler("Plus", &Spinner::Plus)
        .Handler("Minus", &Spinner::Minus);
}

void Spinner::OnStart() {
    WhileAlive(inputField->onValueChanged.Connect(std::bind_front(&Spinner::OnValueChanged, this)));
    WhileAlive(inputField->onEndEdit.Connect(std::bind_front(&Spinner::OnEndEdit, this)));
    SetPlusButton(_plusButton);
    SetMinusButton(_minusButton);
    SetValue(_value);
}

void Spinner::SetValue(int value) {
    _value = InBounds(value);
    inputField->SetText(std::to_string(_value));
    UpdateButtonState(value);
}

void Spinner::SetPlusButton(Handle<ButtonAdvanced> button) {
    _plusButton = button;
    plusBindings = Bind(button, &Spinner::OnPlusClick, &Spinner::OnPlusButtonDown, &Spinner::OnPlusButtonUp);
}

void Spinner::SetMinusButton(Handle<ButtonAdvanced> button) {
    _minusButton = button;
    minusBindings = Bind(button, &Spinner::OnMinusClick, &Spinner::OnMinusButtonDown, &Spinner::OnMinusButtonUp);
}

Spinner::Bindings Spinner::Bind(Handle<ButtonAdvanced> button, void (Spinner::*click)(), PointerStep down,
                                PointerStep up) {
    // A spinner may lack a button; its bindings are then empty.
    if (!button)
        return {};
    return {button->onClick.Connect(std::bind_front(click, this)),
            button->onPointerDown.Connect(std::bind_front(down, this)),
            button->onPointerUp.Connect(std::bind_front(up, this))};
}

void Spinner::UpdateButtonState(int value) {
    if (!_updateButtonState)
        return;
    // Both buttons are used without a check, so `_updateButtonState` calls for both to be
    // assigned.
    _minusButton->SetInteractable(_min < value);
    _plusButton->SetInteractable(value < _max);
}

void Spinner::OnPlusClick() {
    Plus(1);
    onPlusClick.Emit();
}

void Spinner::OnMinusClick() {
    Minus(1);
    onMinusClick.Emit();
}

void Spinner::OnValueChanged(std::string_view text) {
    // SetValue rewrites the field, so this test ends the round trip should the new text come back
    // here: with `_max` 100, typing 250 sets 100, and the text "100" then equals `_value`.
    if (const int number = ParseNumber(text); number != _value)
        SetValue(number);
    onValueChangeInt.Emit(_value);
}

void Spinner::OnEndEdit(std::string_view text) {
    // Unlike OnValueChanged, this rewrites the text even if the number is the same, so " 7"
    // becomes "7".
    SetValue(ParseNumber(text));
    onEndEditInt.Emit(_value);
}

void Spinner::StepBy(std::int64_t steps) {
    // The sum is formed in 64 bits, so a large step does not overflow int before clamping. 95 plus
    // 10 with `_max` 100 gives 100.
    SetValue(Saturate(_value + steps * _step));
}

void Spinner::StartHolding(Direction direction) {
    if (!_holdButton)
        return;
    // Pressing one button while the other is held replaces the first repetition, since the handle
    // can hold just one.
    corutine.Stop();
    corutine = StartRoutine(Hold(direction));
}

Routine Spinner::Hold(Direction direction) {
    // The click handler makes the single step, so a press shorter than this delay adds no
    // repetition.
    co_await Seconds{HoldStartDelay};
    while (direction == Up ? _value < _max : _value > _min) {
        StepBy(direction * StepsPerRepetition());
        co_await Seconds{HoldChangeDelay};
    }
}

std::int64_t Spinner::StepsPerRepetition() const {
    // Asked before each repetition, so the pace changes during a hold: with `_step` 1 the value
    // goes 99, 100, 110, and later 990, 1000, 1100. Negative values move by single steps.
    if (!_fasterStep || _value < 100)
        return 1;
    return _value < 1000 ? 10 : 100;
}

} // namespace Nimbra
