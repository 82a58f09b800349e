#pragma once

#include "Engine/Scene/Transform.h"

namespace Engine {

class DrawList;

/// What a graphic draws with. The list is already clipped.
struct Painter {
    DrawList& list;
    Basis space; ///< From the graphic's own space to the list's, with the pressed look of the controls above it.
    Color color; ///< The graphic's colour, with the alpha of the groups and the tint of the controls above it.
    Color tint;  ///< Those alone, for parts that have a colour of their own.
    float grey;  ///< How much colour the controls above it take out of pictures.
};

} // namespace Engine
