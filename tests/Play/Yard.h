#pragma once

#include "Game/StageStruct.h"
#include "Support/TestApp.h"

namespace Tests {

/// A bare episode to put a few things into. Places are measured from the middle of the map.
class Yard {
public:
    Yard();

    Yard& With(const std::string& kind, const std::vector<Engine::Vec2>& places);
    /// A chest that holds one more object of a new kind.
    Yard& WithChest(const std::string& kind, Engine::Vec2 place);
    /// The same for a pig, which runs to each of the stops in a second.
    Yard& WithPig(const std::string& kind, Engine::Vec2 place, const std::vector<Engine::Vec2>& stops);

    std::string Json() const;
    /// A game whose first chapter is this episode, as often as asked, and whose tutorials have been seen.
    TestApp::Setup AsGame(int episodes = 2) const;

    Game::StageStruct stage;

private:
    void AddHolder(const std::string& address, const std::string& kind, Engine::Vec2 place);
};

} // namespace Tests
