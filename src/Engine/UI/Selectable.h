#pragma once

#include "Engine/UI/PointerEvent.h"
#include "Engine/UI/UIComponent.h"

namespace Engine {

struct Keystroke;

/// A control. Its pressed and disabled looks hold for all that is drawn on and beneath its object, and change no
/// colour or placement that code can read. One that is not interactable still blocks what lies under it.
class Selectable : public UIComponent, public PointerHandler {
public:
    static void Describe(Schema<Selectable>& schema);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// While its object is the selected one.
    virtual void OnKey(const Keystroke& /*stroke*/) {}
    virtual void OnDeselect() {}

    Color Tint() const;
    float Grey() const { return interactable ? 0 : disabledGrey; }
    /// About the middle of the rectangle.
    float DrawnScale() const;

protected:
    void OnDisable() override;

    Color pressedColor{0.88F, 0.88F, 0.88F, 1};
    float pressedScale = 0.95F;

private:
    void SetPressed(bool value);
    float Depth() const;

    Color disabledColor{0.95F, 0.95F, 0.95F, 1};
    float disabledGrey = 0.85F;
    std::optional<int> holder; ///< The pointer that is down on it.
    double releasedAt = std::numeric_limits<double>::lowest();
    bool pressed = false;
    bool interactable = true;
};

} // namespace Engine
