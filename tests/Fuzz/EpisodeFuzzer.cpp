// An episode file, read as the game reads one and then, when it reads, assembled into a level as the game does when
// the episode is opened.
#include "Engine/Assets/Catalogue.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Template.h"
#include "Fuzz/Expect.h"
#include "Fuzz/FuzzApp.h"
#include "Game/GameStructure.h"
#include "Game/LevelResourceManager.h"
#include "Game/StageStruct.h"
#include "Game/Utils/Blame.h"
#include "Nimbra/UI/Atlas/AtlasManager.h"

using namespace Engine;
using namespace Game;

namespace {

/// The stage with the atlases it takes its sprites from.
class Level {
public:
    Level()
        : app(Tests::FuzzApp::Get()), atlases(Object::Create("Atlases").Add<Nimbra::AtlasManager>()),
          structure(Catalogue::Current().Get<Template>("Game/Stage")->Instantiate().Require<GameStructure>()) {
        Await(atlases.Init());
    }

    void Await(Routine routine) {
        const RoutineHandle running = atlases.StartRoutine(std::move(routine));
        while (running.IsRunning())
            app.Step();
    }

    Tests::FuzzApp& app;
    Nimbra::AtlasManager& atlases;
    GameStructure& structure;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Level level;
    constexpr std::string_view source = "episodes/Fuzz.json";
    std::optional<StageStruct> stage;
    Tests::Expect::OnlyDataErrorsNaming(
        source, [&] { stage = StageStruct::Parse(Tests::Expect::Text(data, size), std::string{source}); });
    if (!stage)
        return 0;

    level.Await(LevelResourceManager::Instance().PreloadEpisode(*stage));
    try {
        Blame(std::string{source}, [&] { level.structure.LoadJson(*stage); });
    } catch (const DataError&) {
        // What cannot be built is named and passed over, as the game does.
    }
    level.structure.ClearContent();
    level.app.TakeProblems();
    return 0;
}
