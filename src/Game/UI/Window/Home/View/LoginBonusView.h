#pragma once

#include "Game/UI/Window/Home/HomeWindowView.h"

namespace Game {

/// A tab that is all scene data.
class LoginBonusView : public HomeWindowView {};

} // namespace Game
