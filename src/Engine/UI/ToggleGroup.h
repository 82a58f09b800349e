#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

class Toggle;

/// Keeps at most one of the toggles that name it on. A click does not switch that one off.
class ToggleGroup : public Component {
public:
    void Join(Toggle& toggle);
    void SwitchOffAllBut(const Toggle& chosen);

private:
    std::vector<Handle<Toggle>> toggles;
};

} // namespace Engine
