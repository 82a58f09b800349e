#pragma once

namespace Game {

/// A view with nothing in it.
class EmptyView {};

} // namespace Game
