#include "Engine/UI/Layout.h"

#include "Engine/Core/Guard.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/ContentFitter.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollView.h"

namespace Engine::Layout {

namespace {

struct LastLayout {
    /// The scene's revision at the time; nothing once a size has changed since.
    std::optional<std::uint64_t> revision;
};

template <class T>
std::vector<T*> EnabledIn(Object& object) {
    auto components = object.GetAllInChildren<T>();
    std::erase_if(components, [](const T* component) { return !component->IsEnabled(); });
    return components;
}

/// Sizes go up the tree and places come down it, widths first because text wraps.
void FitAndArrange(Object& object) {
    const auto fitters = EnabledIn<ContentFitter>(object);
    const auto groups = EnabledIn<LayoutGroup>(object);
    for (const Axis axis : {Horizontal, Vertical}) {
        for (auto fitter = fitters.rbegin(); fitter != fitters.rend(); ++fitter)
            Guard((*fitter)->Owner(), [&] { (*fitter)->Fit(axis); });
        for (LayoutGroup* group : groups)
            group->Arrange(axis);
    }
}

} // namespace

void Invalidate() {
    RunState<LastLayout>().revision.reset();
}

void Rebuild(Object& object) {
    FitAndArrange(object);
    const std::uint64_t revision = Scene::Current().Revision();
    for (ScrollView* view : EnabledIn<ScrollView>(object)) {
        if (view->IsAlive())
            Guard(view->Owner(), [view] { view->Settle(); });
    }
    if (object.IsAlive() && Scene::Current().Revision() != revision)
        FitAndArrange(object); // Lists have taken cells, which may have layouts of their own.
}

int CellsThatFit(float room, float cell, float spacing) {
    constexpr float Slack = 0.01F; // An exact fit must survive rounding.
    return static_cast<int>(std::max((room + spacing + Slack) / std::max(cell + spacing, 1.0F), 1.0F));
}

bool IsDue() {
    return RunState<LastLayout>().revision != Scene::Current().Revision();
}

void NoteDone() {
    RunState<LastLayout>().revision = Scene::Current().Revision();
}

} // namespace Engine::Layout
