#include "Nimbra/SubGame/Dressing/UI/Popup/DressGachaBasePopup.h"

#include "Engine/Core/Random.h"
#include "Engine/Graphics/TextureStore.h"
#include "Engine/Scene/ComponentType.h"
#include "Nimbra/SubGame/Dressing/DressingGameManager.h"
#include "Nimbra/SubGame/Dressing/UI/Popup/DressGachaRewardPopup.h"
#include "Nimbra/UI/Common/Popup/GeneralPopupParam.h"
#include "Nimbra/UI/UIManager/UIManager.h"

#include <algorithm>

namespace Nimbra {

using namespace Engine;

namespace {

/// How much longer than a fast tick the last slow one lasts, in seconds.
constexpr float Slowdown = 0.5F;

void ShowError(const std::string& error) {
    GeneralPopupParam popup;
    popup.title = "Error!";
    popup.body = error;
    popup.allowAutoClose = false;
    popup.onYes = [] { UIManager::CloseWindow(WindowType::GeneralPopup); };
    UIManager::OpenWindow(WindowType::GeneralPopup, popup);
}

/// The pictures that the spin shows. A dress that flicks by is drawn from its preview, and many share a page.
std::vector<TextureHold> HoldSpinPictures(int dressCount) {
    std::vector<Asset<Texture>> pages;
    for (int id = 0; id < dressCount; ++id) {
        const Asset<Texture>& page = DressingGameManager::Instance()->GetDressSprite(id)->Preview().texture;
        if (page && std::ranges::find(pages, page) == pages.end())
            pages.push_back(page);
    }
    return {pages.begin(), pages.end()};
}

/// Whether the whole picture is there, or never will be.
bool HasArrived(const Sprite& sprite) {
    const TextureStore& store = TextureStore::Current();
    // One that cannot be decoded is not pending either, and must not hold the prize back for ever.
    return store.IsReady(*sprite.Full().texture) || !store.HasPending();
}

void ShowPrize(const GachaResultResponse& result) {
    DressGachaRewardPopupParam prize;
    prize.id = result.gachaResult;
    prize.isDuplicated = result.duplicated;
    UIManager::OpenWindow(WindowType::DressGachaRewardPopup, prize);
}

} // namespace

void DressGachaBasePopup::Describe(Schema<DressGachaBasePopup>& schema) {
    schema.Field("gachaMinSpeed", &DressGachaBasePopup::gachaMinSpeed)
        .Field("closeBtn", &DressGachaBasePopup::closeBtn)
        .Field("gachaImage", &DressGachaBasePopup::gachaImage)
        .Field("onSpinning", &DressGachaBasePopup::onSpinning);
}

void DressGachaBasePopup::OnOpenWindow(const IWindowParams* windowParams) {
    BaseWindowBehaviour::OnOpenWindow(windowParams);
    ShowDress(DressingGameManager::Current);
    SetState(GachaState::NOT_STARTED);
    maxDressCount = DressingGameConfig::DRESS_COUNT;
    spinPictures = HoldSpinPictures(maxDressCount);
}

void DressGachaBasePopup::OnDisable() {
    spinPictures.clear();
    prizePicture = {};
}

void DressGachaBasePopup::RefreshUI() {
    closeBtn->SetActive(CanStartGacha());
    onSpinning.Emit(!CanStartGacha());
}

void DressGachaBasePopup::StartGacha(bool useToken) {
    SetState(GachaState::RUNNING);
    spinCounter = static_cast<int>(1 / gachaMinSpeed);
    stopTick = Random::Range(7, 10);
    tickCounter = 0;
    StartRoutine(StartGachaAnimation(useToken));
}

Routine DressGachaBasePopup::StartGachaAnimation(bool useToken) {
    const GachaResultResponse result = DressingGameManager::Instance()->GachaDress(useToken);
    if (!result.error.empty()) {
        ShowError(result.error);
        SetState(GachaState::NOT_STARTED);
        co_return;
    }
    const Asset<Sprite> prize = DressingGameManager::Instance()->GetDressSprite(result.gachaResult);
    prizePicture = TextureHold{prize->Full().texture};

    do {
        ShowAnyDress();
        co_await Seconds{gachaMinSpeed};
    } while (--spinCounter > 0);

    state = GachaState::STOPPING;
    for (; tickCounter <= stopTick; ++tickCounter) {
        ShowAnyDress();
        co_await Seconds{gachaMinSpeed + Slowdown * static_cast<float>(tickCounter) / static_cast<float>(stopTick)};
    }

    // The spin's many frames give the prize time enough to arrive, but a busy machine may need a few more.
    auto arrived = Until{[&] { return HasArrived(*prize); }};
    co_await arrived;
    ShowDress(result.gachaResult);
    SetState(GachaState::NOT_STARTED);
    ShowPrize(result);
    prizePicture = {};
}

void DressGachaBasePopup::SetState(GachaState value) {
    state = value;
    RefreshUI();
}

void DressGachaBasePopup::ShowDress(int id) {
    gachaImage->SetSprite(DressingGameManager::Instance()->GetDressSprite(id));
}

void DressGachaBasePopup::ShowAnyDress() {
    ShowDress(Random::Range(0, maxDressCount));
}

} // namespace Nimbra
