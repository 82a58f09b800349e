#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace Game {

enum class ClickMode { OnMouseUp, OnMouseDown };

constexpr auto NamesOf(ClickMode) {
    return Engine::NamesInOrder<ClickMode>("OnMouseUp", "OnMouseDown");
}

/// Tells whether a click, wherever it lands, is inside its rectangle or outside. Disabling it deactivates its object.
class UIClickableArea : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIClickableArea>& schema);

    Engine::Signal<> onClickedInside;
    Engine::Signal<> onClickedOutside;

private:
    void OnUpdate() override;
    void OnDisable() override;
    /// Where the mouse or the first finger has clicked in this frame.
    std::optional<Engine::Vec2> Click() const;

    ClickMode clickMode = ClickMode::OnMouseUp;
};

} // namespace Game
