#include "Nimbra/UI/Modules/StorageFailureNotice.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/Storage/Preferences.h"
#include "Nimbra/Localization/Manager/LocalizationManager.h"
#include "Nimbra/UI/UIManager/UIManager.h"

namespace Nimbra {

namespace {
const Engine::ComponentType<StorageFailureNotice> StorageFailureNoticeType;
}

void StorageFailureNotice::Describe(Engine::Schema<StorageFailureNotice>& schema) {
    schema.Field("textId", &StorageFailureNotice::textId);
}

void StorageFailureNotice::OnUpdate() {
    const bool failing = Engine::Preferences::Current().IsFailing();
    if (failing && !told)
        UIManager::ShowSystemMessage(LocalizationManager::Instance().GetLocalizedText(textId));
    told = failing;
}

} // namespace Nimbra
