/*
 * Polls the input on each update and emits one of two signals, depending on whether the click lies
 * in the rectangle of its own object. Click() finds the point and OnUpdate sorts it; a frame
 * without a click emits neither.
 */
#include "Game/UI/Popup/UIClickableArea.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/RectTransform.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<UIClickableArea> UIClickableAreaType;
} // namespace

void UIClickableArea::Describe(Schema<UIClickableArea>& schema) {
    schema.Field("clickMode", &UIClickableArea::clickMode)
        .Field("onClickedInside", &UIClickableArea::onClickedInside)
        .Field("onClickedOutside", &UIClickableArea::onClickedOutside);
}

void UIClickableArea::OnUpdate() {
    if (const auto point = Click())
        (RectTransform::Of(Owner()).ContainsScreenPoint(*point) ? onClickedInside : onClickedOutside).Emit();
}

std::optional<Vec2> UIClickableArea::Click() const {
    const Input& input = Input::Current();
    const bool onDown = clickMode == ClickMode::OnMouseDown;
    // The mouse is asked first and returns at once, so a frame that reports both a mouse click and
    // a touch still gives a single click.
    if (onDown ? input.MousePressed() : input.MouseReleased())
        return input.MousePosition();
    const auto touches = input.Touches();
    // Only the first touch counts: a second finger that lands while the first is held gives no
    // click. In OnMouseDown mode Began matches, otherwise Ended.
    if (!touches.empty() && touches.front().phase == (onDown ? TouchPhase::Began : TouchPhase::Ended))
        return touches.front().position;
    return {};
}

void UIClickableArea::OnDisable() {
    Owner().SetActive(false);
}

} // namespace Game
