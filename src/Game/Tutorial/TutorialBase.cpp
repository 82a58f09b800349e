/*
 * Remembers which episode a tutorial belongs to and, on completion, stores it as seen, runs the
 * callback if there is one and destroys the tutorial's object.
 */
#include "Game/Tutorial/TutorialBase.h"

#include "Engine/Scene/Object.h"
#include "Game/PlayerDataManager.h"

namespace Game {

using namespace Engine;

void TutorialBase::Setup(int chap, int ep, std::function<void()> callback) {
    currentChap = chap;
    currentEp = ep;
    cb = std::move(callback);
}

void TutorialBase::NotifyComplete() {
    PlayerDataManager::Instance().SetTutorialSeen(currentChap, currentEp);
    if (cb)
        cb();
    Owner().Destroy();
}

} // namespace Game
