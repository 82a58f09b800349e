#pragma once

#include "Nimbra/UI/UIManager/BaseHUDWidgetBehaviour.h"
#include "Nimbra/UI/UIManager/HUDWidgetType.h"

namespace Nimbra {

/// Makes an object beneath the `UIHud` known to the `UIManager` as a widget.
class HUDWidget : public Engine::Component {
public:
    static void Describe(Engine::Schema<HUDWidget>& schema);

    /// Also switches the widget as `ActiveOnStartup` says.
    void RegisterWidget();

    void SetActive(bool value);
    bool IsActive() const;
    Engine::Handle<BaseHUDWidgetBehaviour> GetWindowBehaviour() const { return widgetBehaviour; }

    HUDWidgetType widgetType = HUDWidgetType::None;
    bool ActiveOnStartup = true;

private:
    Engine::Handle<BaseHUDWidgetBehaviour> widgetBehaviour;
};

} // namespace Nimbra
