#include "App/Allocator.h"
#include "App/ContentCheck.h"
#include "App/Options.h"
#include "Desktop/DesktopDevice.h"
#include "Desktop/Events.h"
#include "Desktop/FrameClock.h"
#include "Desktop/GlRenderer.h"
#include "Desktop/MessageBox.h"
#include "Desktop/OpenAlOutput.h"
#include "Desktop/PicturesFolder.h"
#include "Desktop/Window.h"
#include "Engine/Assets/Catalogue.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/SpriteAtlas.h"
#include "Engine/Graphics/TextureHold.h"
#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Services/Local/LocalServices.h"

namespace App {

using namespace Engine;

namespace {

std::shared_ptr<Desktop::Window> OpenWindow(const Options& options) {
    auto window = std::make_shared<Desktop::Window>(Application::Current().ProductName(), options.windowSize);
    try {
        window->SetIcon(Pixels::DecodePng(Catalogue::Current().File("icons", "Icon.png").Read()));
    } catch (const std::runtime_error& error) {
        Log::Error("the picture icons/Icon.png cannot be shown: {0}", error.what());
    }
    Screen::SetSize(window->PixelSize());
    return window;
}

/// Any window may open at any moment, and must be whole in its first frame. The first frame waits only for what it
/// shows; the rest arrive while the loading popup is up, which stays until every picture that is held has arrived.
std::vector<TextureHold> HoldInterfacePictures() {
    const Asset<SpriteAtlas> atlas = Catalogue::Current().Get<SpriteAtlas>("UI");
    return {atlas->Pages().begin(), atlas->Pages().end()};
}

void Play(const Options& options) {
    Application application{options.application};
    const auto window = OpenWindow(options);
    Provide<Renderer>(std::make_shared<Desktop::GlRenderer>(window));
    Provide<Device>(std::make_shared<Desktop::DesktopDevice>(options.offline));
    Services::ProvideLocalServices(Desktop::PicturesFolder());
    const auto sound = Desktop::OpenAlOutput::OpenDefault();
    if (sound)
        Provide<AudioOutput>(sound);

    const auto interfacePictures = HoldInterfacePictures();
    Scene::Current().Load(options.scene);
    Display::Current().WaitInNextFrame();

    Desktop::FrameClock clock;
    for (bool first = true; !application.QuitRequested(); first = false) {
        const double seconds = clock.WaitForFrame(application.TargetFrameRate());
        Desktop::PumpEvents(*window);
        application.Tick(seconds);
        if (first)
            Log::Info("shown the first frame");
        if (sound)
            sound->Update();
    }
}

/// A game that cannot start, or cannot go on, says why in the log and, where there is a display, in a box of its own.
int PlayOrSayWhyNot(const Options& options) {
    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
        Desktop::ShowMessageBox("Tuckaway", error.what());
        return EXIT_FAILURE;
    }
}

int CheckContent(const Options& options) {
    const std::vector<std::string> faults = FindContentFaults(options.application.contentFolder);
    for (const std::string& fault : faults)
        Log::Error("{0}", fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace App

int main(int argc, char** argv) {
    App::TuneAllocator();
    try {
        const auto options = App::ParseOptions(argc, argv);
        if (!options)
            return EXIT_SUCCESS;
        return options->checkContent ? App::CheckContent(*options) : App::PlayOrSayWhyNot(*options);
    } catch (const std::exception& error) {
        // A command line that cannot be followed is answered where it was typed.
        Engine::Log::Error("{0}", error.what());
        return EXIT_FAILURE;
    }
}
