#pragma once

#include "Engine/UI/Graphic.h"

namespace Nimbra {

/// An invisible hit area: it draws nothing and catches the pointers over its rectangle.
class RaycastHelper : public Engine::Graphic {};

} // namespace Nimbra
