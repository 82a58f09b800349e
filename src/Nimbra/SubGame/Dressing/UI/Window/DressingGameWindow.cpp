/*
 * Runs the dressing window: it shows the current background and dress, switches between menus and
 * takes photos. Opening swaps the music, draws both images, subscribes to the event bus and hides
 * the banner; closing reverses the subscriptions, the banner and the music. The menu buttons go
 * through ShowMenu, which records the choice in state before RefreshMenu applies it. Sprites are
 * read from DressingGameManager on opening and again when an event reports a change.
 */
#include "Nimbra/SubGame/Dressing/UI/Window/DressingGameWindow.h"

#include "Engine/Application.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Audio/SoundManager.h"
#include "Nimbra/SubGame/Dressing/DressingGameManager.h"
#include "Nimbra/Tools/Common/Extension/ZorvExtension.h"
#include "Nimbra/Tools/Integrations/Ads/BannerAdManager.h"
#include "Nimbra/Tools/Integrations/AnalyticsManager.h"
#include "Nimbra/UI/UIManager/UIManager.h"
#include "Services/Gallery.h"

namespace Nimbra {

using namespace Engine;

namespace {

const ComponentType<DressingGameWindow> DressingGameWindowType;

// The instance is dereferenced unchecked, so the manager must exist whenever the window uses it.
DressingGameManager& Rules() {
    return *DressingGameManager::Instance();
}

/// Saves the screen as it stands, and tells the player how that went. It never throws.
Task<> SavePhoto() {
    try {
        const std::string fileName = fmt::format("{0}_{1}.png", Application::Current().ProductName(),
                                                 ZorvExtension::GetUnixTimeSec(WallClock::Current().Local()));
        const Task<> saving =
            Provided<Services::Gallery>().SaveImage(Display::Current().CapturePng(), "PhotoBooth", fileName);
        co_await saving;
        UIManager::ShowSystemMessage("Screenshot saved!");
    } catch (const std::exception& error) {
        // The error has to end here, because CaptureScreen does not await this task and so could
        // not receive it.
        Log::Exception(error);
        UIManager::ShowSystemMessage("Screenshot could not be saved.");
    }
}

} // namespace

void DressingGameWindow::Describe(Schema<DressingGameWindow>& schema) {
    using Window = DressingGameWindow;
    schema.Field("tutorialHandPointer", &Window::tutorialHandPointer)
        .Field("dressBtn", &Window::dressBtn)
        .Field("backgroundBtn", &Window::backgroundBtn)
        .Field("gachaBtn", &Window::gachaBtn)
        .Field("backgroundImage", &Window::backgroundImage)
        .Field("modelImage", &Window::modelImage)
        .Field("shadowImage", &Window::shadowImage)
        .Field("uiObject", &Window::uiObject)
        .Field("mainMenu", &Window::mainMenu)
        .Field("dressMenu", &Window::dressMenu)
        .Field("backgroundMenu", &Window::backgroundMenu)
        .Field("characterToggleIcn", &Window::characterToggleIcn)
        .Field("onIcn", &Window::onIcn)
        .Field("offIcn", &Window::offIcn)
        .Field("dressLoopScroll", &Window::dressLoopScroll)
        .Field("backgroundLoopScroll", &Window::backgroundLoopScroll)
        .Handler("OnClickBack", &Window::OnClickBack)
        .Handler("OnClickBackToMain", &Window::OnClickBackToMain)
        .Handler("OnClickDressBtn", &Window::OnClickDressBtn)
        .Handler("OnClickBackgroundBtn", &Window::OnClickBackgroundBtn)
        .Handler("OnClickShopping", &Window::OnClickShopping)
        .Handler("OnClickFreeDress", &Window::OnClickFreeDress)
        .Handler("OnToggleCharacterDisplay", &Window::OnToggleCharacterDisplay)
        .Handler("OnClickScreenshot", &Window::OnClickScreenshot);
}

void DressingGameWindow::OnOpenWindow(const IWindowParams* windowParams) {
    BaseWindowBehaviour::OnOpenWindow(windowParams);
    uiObject->SetActive(true); // The window may have closed in the middle of a photo.
    // Must be read before the next line starts the window's own music, or closing would resume
    // that instead of the earlier track.
    lastBGM = SoundManager::Instance()->GetCurrentMusic();
    SoundManager::Instance()->PlaySoundMusic("Dressing_BGM");
    RefreshBackground();
    RefreshModel();
    // Subscriptions are not checked for duplicates, so each opening needs its closing. A second
    // opening without one would make every handler run twice per event.
    for (const auto& [key, listener] : Listeners())
        EventBus::Instance().Subscribe(key, listener);
    // Resets state along with the menus, since it may still name the menu that was open when the
    // window last closed.
    ShowMenu(MenuState::MainMenu);
    UpdateTutorialPointer();
    AnalyticsManager::Instance()->SendEvent("dress_open_window", {});
    BannerAdManager::Instance()->HideAd();
}

void DressingGameWindow::OnCloseWindow() {
    BaseWindowBehaviour::OnCloseWindow();
    // The list is built afresh, yet it removes the right entries, because listeners compare by
    // object and method.
    for (const auto& [key, listener] : Listeners())
        EventBus::Instance().UnSubscribe(key, listener);
    BannerAdManager::Instance()->ShowAd();
    SoundManager::Instance()->PlaySoundMusic(lastBGM);
}

std::vector<std::pair<EventBusEventType, EventBusListener>> DressingGameWindow::Listeners() {
    using enum EventBusEventType;
    // The first two keys have the same value, so publishing either name runs OnDataUpdated and
    // then OnBGUpdated, in the order of this list. New entries must keep that in mind.
    return {{DRESSING_DATA_UPDATED, {this, &DressingGameWindow::OnDataUpdated}},
            {DRESSING_CURRENT_BACKGROUND_UPDATED, {this, &DressingGameWindow::OnBGUpdated}},
            {DRESSING_CURRENT_DRESS_UPDATED, {this, &DressingGameWindow::OnModelUpdated}},
            {DRESSING_TUTORIAL_UPDATED, {this, &DressingGameWindow::OnTutorialUpdated}}};
}

void DressingGameWindow::OnDataUpdated() {
    RefreshBackground();
    RefreshModel();
    // Changes nothing when the main menu is already the recorded one.
    OnClickBackToMain();
}

void DressingGameWindow::OnBGUpdated() {
    RefreshBackground();
    // Moves the menus without touching state. OnDataUpdated, subscribed earlier under the same key
    // value, has already set it to MainMenu.
    mainMenu->ToggleMenu(true);
    backgroundMenu->ToggleMenu(false);
}

void DressingGameWindow::OnModelUpdated() {
    RefreshModel();
    mainMenu->ToggleMenu(true);
    dressMenu->ToggleMenu(false);
}

void DressingGameWindow::OnClickBack() {
    // The recorded state decides here, not which menus are visible.
    if (state == MenuState::MainMenu)
        UIManager::CloseWindow(WindowType::DressingGameWindow);
    else
        ShowMenu(MenuState::MainMenu);
}

void DressingGameWindow::OnClickBackToMain() {
    if (state != MenuState::MainMenu)
        ShowMenu(MenuState::MainMenu);
}

void DressingGameWindow::OnClickDressBtn() {
    // Opening the menu counts as having seen its tutorial. The hand is not moved here; that waits
    // for DRESSING_TUTORIAL_UPDATED.
    if (Rules().ShouldShowDressTutorial())
        Rules().SeenTutorial(DressingGameConfig::DRESS_TUTORIAL_PREF_KEY);
    // The list is prepared before the menu is shown.
    dressLoopScroll->Setup();
    ShowMenu(MenuState::Dress);
}

void DressingGameWindow::OnClickBackgroundBtn() {
    if (Rules().ShouldShowBackgroundTutorial())
        Rules().SeenTutorial(DressingGameConfig::BACKGROUND_TUTORIAL_PREF_KEY);
    backgroundLoopScroll->Setup();
    ShowMenu(MenuState::Background);
}

void DressingGameWindow::OnClickShopping() {
    UIManager::OpenWindow(WindowType::DressGachaPopup);
}

void DressingGameWindow::OnClickFreeDress() {
    UIManager::OpenWindow(WindowType::DressAdGachaPopup);
}

void DressingGameWindow::OnToggleCharacterDisplay() {
    // The model's own active flag is the only record of the choice, and the shadow follows it. If
    // the model is shown, the icon becomes offIcn and both images are switched off; the next call
    // reverses this. RefreshModel changes just the sprite, so a hidden model stays hidden when the
    // dress changes.
    const bool shown = modelImage->Owner().IsActive();
    characterToggleIcn->SetSprite(shown ? offIcn : onIcn);
    modelImage->Owner().SetActive(!shown);
    shadowImage->Owner().SetActive(!shown);
}

void DressingGameWindow::RefreshMenu() {
    // Every menu gets its value from the one state, so at most one of the three is told to open.
    mainMenu->ToggleMenu(state == MenuState::MainMenu);
    dressMenu->ToggleMenu(state == MenuState::Dress);
    backgroundMenu->ToggleMenu(state == MenuState::Background);
}

Routine DressingGameWindow::CaptureScreen() {
    co_await NextFrame{};
    uiObject->SetActive(false);
    // Waits until the frame has been drawn without the controls; capturing straight after hiding
    // them could still show them.
    co_await EndOfFrame{};
    // The picture must be taken before the next line brings the controls back. As the task is not
    // awaited, they return without waiting for the gallery to finish.
    SavePhoto();
    uiObject->SetActive(true);
}

void DressingGameWindow::ShowMenu(MenuState menu) {
    state = menu;
    RefreshMenu();
}

void DressingGameWindow::RefreshBackground() {
    backgroundImage->SetSprite(Rules().GetBackgroundSprite(DressingGameManager::Current));
}

void DressingGameWindow::RefreshModel() {
    modelImage->SetSprite(Rules().GetDressSprite(DressingGameManager::Current));
}

void DressingGameWindow::UpdateTutorialPointer() {
    Object& hand = tutorialHandPointer->Owner();
    Object* target = TutorialTarget();
    hand.SetActive(target != nullptr);
    // With no tutorial due the hand stays under its last parent, switched off.
    if (!target)
        return;
    hand.SetParent(target, Keep::LocalPlacement);
    // Set after the change of parent, because the position is relative to the target. The offset
    // is half the hand's size to the right and down: a hand 80 wide and 100 high goes to (40, -50,
    // 0).
    hand.SetLocalPosition({tutorialHandPointer->Width() / 2, -tutorialHandPointer->Height() / 2, 0});
}

Object* DressingGameWindow::TutorialTarget() const {
    // The order of the checks is the order of the tutorials: gacha, then dress, then background.
    // If the dress and background ones are both due, the hand points to the dress button. Null
    // means that none is due.
    if (Rules().ShouldShowGachaTutorial())
        return &*gachaBtn;
    if (Rules().ShouldShowDressTutorial())
        return &*dressBtn;
    return Rules().ShouldShowBackgroundTutorial() ? &*backgroundBtn : nullptr;
}

} // namespace Nimbra
