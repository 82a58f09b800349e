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

/// A list built once what it lacked has arrived may lack more: a masked picture, which it asks for only once its mask
/// is there, or the preview of one that has turned out damaged or that there was no memory for. So a waiting frame
/// builds its list again this many times at most while it waits for its pictures, and as many again while it waits
/// for the previews that stand in for those that have not arrived.
constexpr int MostListsAfterAWait = 2;
/// Previews are small, and most have arrived long before: one that has not is waited for once the bound has passed,
/// but not for long.
constexpr auto LongestPreviewWait = std::chrono::milliseconds{100};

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
    if (!textures.Finish())
        Log::Warning("the pictures have not all arrived after a minute");
}

Pixels Display::Capture() {
    Renderer* renderer = FindRenderer();
    list.SetWaiting(renderer != nullptr);
    BuildList();
    if (!renderer)
        return Plain(list.ScreenSize(), list.Background());
    CompleteList(longestPhotoWait, "a photo");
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
        CompleteList(longestWait, "a frame");
    textures.EndFrame();
    Renderer* renderer = FindRenderer();
    if (renderer && (std::exchange(invalid, false) || !list.LooksLike(previous))) {
        renderer->Show(list);
        previous = list;
    }
}

void Display::CompleteList(std::chrono::milliseconds longest, std::string_view what) {
    using enum LackedTextures;
    const auto start = Clock::now();
    BuildAsPicturesArrive(All, start + longest);
    list.SetWaiting(false);
    if (!textures.LacksPending() && !textures.LacksSettled())
        return;
    // Cut short: previews stand in for what has not arrived, and those of them that have not arrived either are worth
    // a short wait.
    BuildList();
    BuildAsPicturesArrive(New, Clock::now() + LongestPreviewWait);
    if (textures.LacksPending() || textures.LacksSettled()) {
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        Log::Warning("{0} waited {1} ms for its pictures, and is drawn without some of them", what, waited.count());
    }
}

void Display::BuildAsPicturesArrive(LackedTextures which, Clock::time_point until) {
    for (int built = 0; built < MostListsAfterAWait; ++built) {
        textures.FinishLacked(which, until);
        if (!textures.LacksSettled())
            return;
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
