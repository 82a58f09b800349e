#pragma once

#include "Engine/UI/InputField.h"
#include "Nimbra/UI/Common/Button/ButtonAdvanced.h"

namespace Nimbra {

using OnChangeEventInt = Engine::Signal<int>;
using SubmitEventInt = Engine::Signal<int>;

/// A whole number between two bounds, which the player types or steps with two buttons that repeat while held.
class Spinner : public Engine::Component {
public:
    static void Describe(Engine::Schema<Spinner>& schema);

    int Value() const { return _value; }
    /// Clamps the value and shows it.
    void SetValue(int value);
    void Plus(int multiplier) { StepBy(multiplier); }
    void Minus(int multiplier) { StepBy(-std::int64_t{multiplier}); }
    int InBounds(int value) const { return value < _min ? _min : std::min(value, _max); }

    int Min() const { return _min; }
    void SetMin(int value) { _min = value; }
    int Max() const { return _max; }
    void SetMax(int value) { _max = value; }
    int Step() const { return _step; }
    void SetStep(int value) { _step = value; }
    /// Whether holding takes ten steps at a time from 100 up, and a hundred from 1000 up.
    bool FasterStep() const { return _fasterStep; }
    void SetFasterStep(bool value) { _fasterStep = value; }
    /// Whether holding a button repeats.
    bool HoldButton() const { return _holdButton; }
    void SetHoldButton(bool value) { _holdButton = value; }

    Engine::Handle<ButtonAdvanced> PlusButton() const { return _plusButton; }
    void SetPlusButton(Engine::Handle<ButtonAdvanced> button);
    Engine::Handle<ButtonAdvanced> MinusButton() const { return _minusButton; }
    void SetMinusButton(Engine::Handle<ButtonAdvanced> button);

    /// Disables a button that would lead out of bounds from `value`, if scene data asks for that.
    void UpdateButtonState(int value);

    void OnPlusClick();
    void OnMinusClick();
    void OnPlusButtonDown(const Engine::PointerEvent& /*data*/) { StartHolding(Up); }
    void OnPlusButtonUp(const Engine::PointerEvent& /*data*/) { corutine.Stop(); }
    void OnMinusButtonDown(const Engine::PointerEvent& /*data*/) { StartHolding(Down); }
    void OnMinusButtonUp(const Engine::PointerEvent& /*data*/) { corutine.Stop(); }
    void OnValueChanged(std::string_view text);
    void OnEndEdit(std::string_view text);

    float HoldStartDelay = 0.5F;  ///< Seconds of game time before the first repetition.
    float HoldChangeDelay = 0.1F; ///< And between two.

    OnChangeEventInt onValueChangeInt;
    SubmitEventInt onEndEditInt;
    Engine::Signal<> onPlusClick;
    Engine::Signal<> onMinusClick;

private:
    enum Direction { Down = -1, Up = 1 };
    using Bindings = std::array<Engine::Subscription, 3>;
    using PointerStep = void (Spinner::*)(const Engine::PointerEvent&);

    void OnStart() override;

    Bindings Bind(Engine::Handle<ButtonAdvanced> button, void (Spinner::*click)(), PointerStep down, PointerStep up);
    void StepBy(std::int64_t steps);
    void StartHolding(Direction direction);
    Engine::Routine Hold(Direction direction);
    std::int64_t StepsPerRepetition() const;

    Engine::Handle<Engine::InputField> inputField;
    int _min = 0;
    int _max = 100;
    int _step = 1;
    int _value = 0;
    bool _fasterStep = false;
    bool _updateButtonState = false;
    bool _holdButton = true;
    Engine::Handle<ButtonAdvanced> _plusButton;
    Engine::Handle<ButtonAdvanced> _minusButton;
    Bindings plusBindings;
    Bindings minusBindings;
    Engine::RoutineHandle corutine;
};

} // namespace Nimbra
