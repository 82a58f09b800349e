#pragma once

#include "Game/Tutorial/TutorialBase.h"

#include <vector>

namespace Game {

class HiddenObject;

/// Has the player tap one hidden object, then points out the list.
class TutorialNewPlayer : public TutorialBase {
public:
    static void Describe(Engine::Schema<TutorialNewPlayer>& schema);

    void UI_OnClickStep1();
    void UI_OnClickStep2() { NotifyComplete(); }

private:
    void OnCreate() override { ShowStep(1); }
    void OnStart() override;
    void ShowStep(int step) const;

    std::vector<Engine::Handle<Engine::Object>> step1Objs;
    std::vector<Engine::Handle<Engine::Object>> step2Objs;
    Engine::Handle<HiddenObject> hiddenObject;
};

} // namespace Game
