#pragma once

#include "Engine/UI/UIComponent.h"

namespace Engine {

/// Cuts what is drawn and hit beneath its object to the upright box around its rectangle.
class Clip : public UIComponent {};

} // namespace Engine
