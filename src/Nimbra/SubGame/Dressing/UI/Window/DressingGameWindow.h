#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/UI/Image.h"
#include "Nimbra/SubGame/Dressing/UI/Widget/BackgroundLoopScroll.h"
#include "Nimbra/SubGame/Dressing/UI/Widget/DressLoopScroll.h"
#include "Nimbra/Tools/Common/EventBus/EventBus.h"
#include "Nimbra/UI/Common/Utils/SlideInMenu.h"
#include "Nimbra/UI/UIManager/BaseWindowBehaviour.h"

namespace Nimbra {

/// The dressing room: the model on her background, the three sliding menus and the photo booth.
class DressingGameWindow : public BaseWindowBehaviour {
public:
    enum class MenuState { MainMenu, Dress, Background };

    static void Describe(Engine::Schema<DressingGameWindow>& schema);

    void OnOpenWindow(const IWindowParams* windowParams) override;
    void OnCloseWindow() override;

    /// Goes back to the main menu, and from there out of the window.
    void OnClickBack();
    void OnClickBackToMain();
    void OnClickDressBtn();
    void OnClickBackgroundBtn();
    void OnClickShopping();
    void OnClickFreeDress();
    void OnToggleCharacterDisplay();
    void OnClickScreenshot() { StartRoutine(CaptureScreen()); }

    void RefreshMenu();
    /// Saves a picture of the screen, without the controls, into the gallery.
    Engine::Routine CaptureScreen();

private:
    std::vector<std::pair<EventBusEventType, EventBusListener>> Listeners();
    void OnDataUpdated();
    void OnBGUpdated();
    void OnModelUpdated();
    void OnTutorialUpdated() { UpdateTutorialPointer(); }

    void ShowMenu(MenuState menu);
    void RefreshBackground();
    void RefreshModel();
    void UpdateTutorialPointer();
    Engine::Object* TutorialTarget() const;

    Engine::Handle<Engine::RectTransform> tutorialHandPointer;
    Engine::Handle<Engine::Object> dressBtn;
    Engine::Handle<Engine::Object> backgroundBtn;
    Engine::Handle<Engine::Object> gachaBtn;
    Engine::Handle<Engine::Image> backgroundImage;
    Engine::Handle<Engine::Image> modelImage;
    Engine::Handle<Engine::Image> shadowImage;
    Engine::Handle<Engine::Object> uiObject; ///< Holds all controls.
    Engine::Handle<SlideInMenu> mainMenu;
    Engine::Handle<SlideInMenu> dressMenu;
    Engine::Handle<SlideInMenu> backgroundMenu;
    Engine::Handle<Engine::Image> characterToggleIcn;
    Engine::Asset<Engine::Sprite> onIcn;
    Engine::Asset<Engine::Sprite> offIcn;
    Engine::Handle<DressLoopScroll> dressLoopScroll;
    Engine::Handle<BackgroundLoopScroll> backgroundLoopScroll;

    MenuState state = MenuState::MainMenu;
    Engine::Asset<Engine::AudioClip> lastBGM; ///< Held, so it outlasts its place in the sound manager's cache.
};

} // namespace Nimbra
