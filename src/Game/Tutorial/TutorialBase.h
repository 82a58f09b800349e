#pragma once

#include "Engine/Scene/Component.h"

#include <functional>

namespace Game {

/// The root of a tutorial. It counts as seen only once it has been completed.
class TutorialBase : public Engine::Component {
public:
    void Setup(int chap, int ep, std::function<void()> callback);

protected:
    /// Stores the tutorial as seen and removes it.
    void NotifyComplete();

private:
    int currentChap = 0;
    int currentEp = 0;
    std::function<void()> cb;
};

} // namespace Game
