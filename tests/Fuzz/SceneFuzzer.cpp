// A template file, made into objects that then live for a frame. A fault must leave nothing behind.
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Template.h"
#include "Fuzz/Expect.h"
#include "Fuzz/FuzzApp.h"

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tests::FuzzApp& app = Tests::FuzzApp::Get();
    constexpr std::string_view source = "templates/Fuzz.json";
    bool made = false;
    Tests::Expect::OnlyDataErrorsNaming(source, [&] {
        Template{Json::Parse(Tests::Expect::Text(data, size), std::string{source}), "Fuzz"}.Instantiate();
        made = true;
    });
    Scene& scene = Scene::Current();
    Tests::Expect::That(made || scene.Roots().empty(), "a broken template left objects in the scene");
    if (made)
        app.Step();
    // Components that come to life on nonsense may fail, and the engine logs that. Whatever they made goes too.
    app.TakeProblems();
    for (int left = 1000; left > 0 && !scene.Roots().empty(); --left)
        scene.Roots().front()->DestroyImmediately();
    return 0;
}
