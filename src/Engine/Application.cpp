/*
 * Sets up the services that the engine shares and then runs them in a fixed order, one frame for
 * each tick. Input and interface events come before the components, whose changes are followed by
 * tweens, animators and cameras, and drawing comes after all of these.
 */
#include "Engine/Application.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Assets/Catalogue.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Overlay.h"

namespace Engine {

// `given` has been moved from by the time `lock` is made, so the folder comes from `options`,
// which must be declared before it.
Application::Application(Options given) : options(std::move(given)), lock(options.dataFolder) {
    Provide<Application>({std::shared_ptr<void>{}, this}); // Not owned: it is the owner.
    if (options.logSink)
        Provide<Log::Sink>(std::make_shared<Log::Sink>(options.logSink));
    if (options.seed)
        Random::Seed(*options.seed);

    const auto& catalogue = Provide<Catalogue>(std::make_shared<Catalogue>(options.contentFolder));
    const Json settings = catalogue.File("", "settings").ReadJson();
    productName = settings.At("productName").Text();
    identifier = settings.At("identifier").Text();
    Provide<Preferences>(std::make_shared<Preferences>(options.dataFolder / "preferences.db"));
}

Application::~Application() {
    // The scene quits first, so that preferences it sets on the way out are still committed.
    Scene::Current().Quit();
    Preferences::Current().Commit();
}

std::string_view Application::Version() {
    return TUCKAWAY_VERSION;
}

void Application::Tick(double seconds) {
    Scene& scene = Scene::Current();
    Scheduler& routines = Scheduler::Current();

    // Comes first, so that everything below sees the time step of this frame.
    Time::Advance(seconds);
    Input::Current().BeginFrame();
    Canvas::UpdateAll(); // The window may have changed its shape.
    EventSystem::Update();
    Overlay::Current().DeliverKeys();
    RunLaterSteps();
    scene.StartComponents();
    scene.UpdateComponents();
    routines.ResumeDue();
    Tweens::Update();
    // After the tweens, so where both set the same scale or alpha the animator has the last word.
    Animator::UpdateAll();
    VirtualCamera::UpdateAll();
    // Again, since the steps above may have changed what the canvases show.
    Canvas::UpdateAll();
    Display::Current().DrawFrame();
    routines.ResumeAtEndOfFrame();
    scene.DestroyDoomed();
    Preferences::Current().Commit();
}

void Application::SetFocus(bool value) {
    // Only a change is announced; repeating the same value does nothing.
    if (std::exchange(focused, value) != value)
        Scene::Current().AnnounceFocus(value);
}

} // namespace Engine
