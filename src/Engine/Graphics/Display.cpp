#include "Engine/Graphics/Display.h"

#include "Engine/Cameras/Camera.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/DrawableGrid.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureStore.h"
#include "Engine/Platform/Screen.h"

#include <cmath>

namespace Engine {

namespace {

Renderer* FindRenderer() {
    return RunStore::Current().Find<Renderer>();
}

Pixels Plain(Size size, Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(channel * 255)); };
    const std::array pixel{byte(color.r), byte(color.g), byte(color.b), byte(1)};
    Pixels pixels{size};
    for (std::size_t i = 0; i < pixels.bytes.size(); ++i)
        pixels.bytes[i] = pixel[i % pixel.size()];
    return pixels;
}

} // namespace

Display::Display() : textures(TextureStore::Current()), list(textures), previous(textures) {}

Display& Display::Current() {
    return RunState<Display>();
}

bool Display::HasPendingPictures() const {
    return textures.HasPending();
}

void Display::WaitForPictures() {
    textures.Finish();
}

Pixels Display::Capture() {
    BuildList();
    Renderer* renderer = FindRenderer();
    if (!renderer)
        return Plain(list.ScreenSize(), list.Background());
    WaitForPictures();
    BuildList();
    return renderer->Capture(list);
}

void Display::SetVisible(bool value) {
    visible = value;
    Invalidate();
}

void Display::DrawFrame() {
    if (!visible)
        return;
    const bool waiting = std::exchange(waitInNextFrame, false);
    list.SetWaiting(waiting);
    BuildList();
    if (waiting)
        CompleteList();
    textures.EndFrame();
    Renderer* renderer = FindRenderer();
    if (renderer && (std::exchange(invalid, false) || !list.LooksLike(previous))) {
        renderer->Show(list);
        previous = list;
    }
}

void Display::CompleteList() {
    const auto start = TextureStore::Clock::now();
    // A list built once its pictures have arrived may ask for more: the preview of one that has turned out damaged.
    for (int pass = 0; pass < 3 && textures.HasPendingShown() && textures.FinishShown(start + longestWait); ++pass)
        BuildList();
    list.SetWaiting(false);
    if (textures.HasPendingShown()) {
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(TextureStore::Clock::now() - start);
        Log::Warning("a frame waited {0} ms for its pictures, and is drawn without some of them", waited.count());
        BuildList();
    }
}

void Display::BuildList() {
    const auto cameras = Camera::All();
    textures.BeginList();
    list.Begin(Screen::GetSize(), cameras.empty() ? Color{} : cameras.front()->BackgroundColor());
    for (const Camera* camera : cameras) {
        list.SetView(camera);
        if (camera != cameras.front())
            list.AddFill({}, camera->VisibleArea(), camera->BackgroundColor());
        AddViewOf(*camera);
    }
    list.SetView(nullptr);
    Guard([this] { overlay.Emit(list); });
    if (textures.EndList())
        Invalidate();
}

void Display::AddViewOf(const Camera& camera) {
    DrawableGrid::Current().Find(camera.VisibleArea(), inView);
    sorted.clear();
    for (Drawable* drawable : inView) {
        if (drawable->IsSeenBy(camera)) {
            const float z = drawable->Owner().Position().z;
            sorted.push_back(
                {drawable->SortingOrder(), std::isnan(z) ? 0 : z, drawable->GetEntityId().generation, drawable});
        }
    }
    std::ranges::sort(sorted, [](const Sorted& a, const Sorted& b) {
        return std::tie(a.order, b.z, a.birth) < std::tie(b.order, a.z, b.birth);
    });
    for (const Sorted& entry : sorted) {
        Guard(entry.drawable->Owner(), [&] { entry.drawable->Draw(list); });
        list.EndClipsAndMask(); // An error may have left them open.
    }
}

} // namespace Engine
