#pragma once

#include "Engine/Core/Math.h"

namespace Bench {

/// The yardstick of start-up and memory: opens an SDL window with a GL context, clears it, shows it, says "first
/// frame" on standard error and waits to be ended.
int ShowEmptyWindow(Engine::Size size);

} // namespace Bench
