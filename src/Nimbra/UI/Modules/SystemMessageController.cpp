#include "Nimbra/UI/Modules/SystemMessageController.h"

#include "Engine/Scene/ComponentType.h"
#include "Nimbra/UI/Modules/UI_SystemMessage.h"

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<SystemMessageController> SystemMessageControllerType;
}

void SystemMessageController::Describe(Schema<SystemMessageController>& schema) {
    schema.Field("SystemMessageTemplate", &SystemMessageController::SystemMessageTemplate)
        .Field("sysMsgInterval", &SystemMessageController::sysMsgInterval);
}

void SystemMessageController::AddSystemMessage(std::string message) {
    buffer.push(std::move(message));
    StartShowing();
}

void SystemMessageController::OnCreate() {
    if (!SystemMessageTemplate)
        throw std::runtime_error("There is no SystemMessageTemplate.");
    const Template& toast = *SystemMessageTemplate;
    mListSystemMsg =
        SimpleObjMgr::Instance.InitObjectPool(Owner(), toast, toast.LocalPosition(), toast.LocalScale(), mMaxMsg);
}

void SystemMessageController::OnDestroy() {
    SimpleObjMgr::Instance.DestroyContainerObject(mListSystemMsg);
}

void SystemMessageController::StartShowing() {
    if (IsRunning() && !countdownTimer.IsRunning())
        countdownTimer = StartRoutine(ShowMessages());
}

Routine SystemMessageController::ShowMessages() {
    while (!buffer.empty()) {
        if (Object* toast = SimpleObjMgr::Instance.GetContainerObject(mListSystemMsg)) {
            toast->Require<UI_SystemMessage>().ShowMessage(std::move(buffer.front()));
            buffer.pop();
        }
        co_await Seconds{sysMsgInterval};
    }
}

} // namespace Nimbra
