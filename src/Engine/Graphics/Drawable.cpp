/*
 * Keeps a drawable in the run's grid while it is enabled, and tells the grid when its area may
 * have changed.
 */
#include "Engine/Graphics/Drawable.h"

#include "Engine/Cameras/Camera.h"
#include "Engine/Data/Schema.h"
#include "Engine/Graphics/DrawableGrid.h"

namespace Engine {

void Drawable::Describe(Schema<Drawable>& schema) {
    schema.Field("sortingOrder", &Drawable::sortingOrder);
}

bool Drawable::IsSeenBy(const Camera& camera) const {
    return camera.Sees(Owner().GetLayer());
}

void Drawable::OnEnable() {
    DrawableGrid::Current().Add(*this);
}

void Drawable::OnDisable() {
    if (grid)
        grid->Remove(*this);
}

// Without a grid there is nothing to tell: `DrawableGrid::Add` notes a change itself.
void Drawable::NoteAreaChanged() {
    if (grid)
        grid->NoteChange(*this);
}

} // namespace Engine
