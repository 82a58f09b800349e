#pragma once

#include "Engine/UI/Button.h"
#include "Nimbra/UI/Common/Utils/UIGrayScaleHelper.h"

namespace Nimbra {

/// Greys a button out and locks it while the device is offline.
class OnlineOnlyBtn : public Engine::Component {
public:
    static void Describe(Engine::Schema<OnlineOnlyBtn>& schema);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Refresh();

    Engine::Handle<UIGrayScaleHelper> greyHelper;
    Engine::Handle<Engine::Button> onlineBtn;
    Engine::Handle<Engine::Object> noWifiIcon;
    bool isOnline = false;
};

} // namespace Nimbra
