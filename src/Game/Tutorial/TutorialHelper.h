#pragma once

#include "Engine/Assets/Asset.h"
#include "Nimbra/Tools/Common/Singleton/SceneSingletonBase.h"

namespace Engine {
class Template;
} // namespace Engine

namespace Game {

/// Starts the tutorial that is due after an episode has loaded.
class TutorialHelper : public Nimbra::SceneSingletonBase<TutorialHelper> {
public:
    static void Describe(Engine::Schema<TutorialHelper>& schema);

    void TryStartTutorial(int chapterId, int episodeId);
    bool IsTutorialRunning() const { return isTutorialRunning; }

private:
    void OnComplete() { isTutorialRunning = false; }

    Engine::Asset<Engine::Template> newPlayerTutorial;
    Engine::Asset<Engine::Template> interactableTutorial;
    bool isTutorialRunning = false;
};

} // namespace Game
