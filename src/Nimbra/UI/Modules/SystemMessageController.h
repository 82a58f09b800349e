#pragma once

#include "Nimbra/Tools/Common/ObjectPool/SimpleObjectManager.h"

namespace Nimbra {

/// Shows short messages one after another, each on a pooled toast.
class SystemMessageController : public Engine::Component {
public:
    static void Describe(Engine::Schema<SystemMessageController>& schema);

    /// An idle controller shows it within the call.
    void AddSystemMessage(std::string message);

private:
    static constexpr int mMaxMsg = 10;

    void OnCreate() override;
    void OnEnable() override { StartShowing(); }
    void OnDestroy() override;

    void StartShowing();
    Engine::Routine ShowMessages();

    Engine::Asset<Engine::Template> SystemMessageTemplate;
    float sysMsgInterval = 0.5F; ///< Seconds of game time.

    SimpleObjectManager::List mListSystemMsg;
    std::queue<std::string> buffer;
    Engine::RoutineHandle countdownTimer;
};

} // namespace Nimbra
