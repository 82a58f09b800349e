/*
 * Takes a snapshot of the scene's drawables for each camera, culled and sorted once, and then
 * draws it frame after frame. The constructor makes the lists; `Frame` only tests their stored
 * areas against what each camera sees now and hands the result to the game's renderer. The entries
 * are bare pointers, so the scene must keep its drawables while this lives.
 */
#include "BareLoop.h"

#include "Engine/Cameras/Camera.h"
#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/DrawableGrid.h"
#include "Engine/Graphics/TextureStore.h"
#include "Engine/Platform/Screen.h"
#include "GameRun.h"

#include <cmath>

namespace Bench {

using namespace Engine;

BareLoop::BareLoop() : list(TextureStore::Current()) {
    std::vector<Drawable*> all;
    constexpr float Far = 1e8F;
    DrawableGrid::Current().Find({Vec2{-Far}, Vec2{Far}}, all);
    for (const Camera* camera : Camera::All()) {
        View& view = views.emplace_back(View{camera, {}});
        std::vector<Drawable*> seen;
        // A drawable that two cameras see goes into the lists of both.
        std::ranges::copy_if(all, std::back_inserter(seen),
                             [&](const Drawable* drawable) { return drawable->IsSeenBy(*camera); });
        // As the engine sorts them: by sorting order, then the greater z, then the older.
        const auto key = [](const Drawable* drawable) {
            // Negated, so that z 5 (-5) sorts before z 2 (-2). A NaN would compare false with
            // everything and leave the sort without a valid order, so it counts as 0.
            const float z = drawable->Owner().Position().z;
            return std::tuple{drawable->SortingOrder(), -(std::isnan(z) ? 0 : z), drawable->GetEntityId().generation};
        };
        std::ranges::sort(seen, [&](const Drawable* a, const Drawable* b) { return key(a) < key(b); });
        for (Drawable* drawable : seen)
            view.entries.push_back({drawable, drawable->DrawnArea()});
    }
}

void BareLoop::Frame(GameRun& game) {
    list.Begin(Screen::GetSize(), views.empty() ? Color{} : views.front().camera->BackgroundColor());
    for (const View& view : views) {
        list.SetView(view.camera);
        const Rect visible = view.camera->VisibleArea();
        // `Begin` was given the first camera's background; each later camera fills its own area
        // before its drawables.
        if (&view != &views.front())
            list.AddFill({}, visible, view.camera->BackgroundColor());
        for (const Entry& entry : view.entries) {
            // An entry without an area cannot be culled and is drawn each time. The areas date
            // from the constructor.
            if (!entry.area || entry.area->Overlaps(visible))
                entry.drawable->Draw(list);
        }
    }
    list.SetView(nullptr);
    game.Show(list);
}

std::size_t BareLoop::DrawableCount() const {
    std::size_t count = 0;
    for (const View& view : views)
        count += view.entries.size();
    return count;
}

} // namespace Bench
