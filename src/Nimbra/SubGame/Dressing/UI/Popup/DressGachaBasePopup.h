#pragma once

#include "Engine/Graphics/TextureHold.h"
#include "Engine/UI/Image.h"
#include "Nimbra/UI/UIManager/BaseWindowBehaviour.h"

#include <vector>

namespace Nimbra {

/// Makes one draw, and then plays a spin of dresses that slows down and stops on the prize.
class DressGachaBasePopup : public BaseWindowBehaviour {
public:
    enum class GachaState { NOT_STARTED, RUNNING, STOPPING };

    static void Describe(Engine::Schema<DressGachaBasePopup>& schema);

    void OnOpenWindow(const IWindowParams* windowParams) override;
    virtual void RefreshUI();

    bool CanStartGacha() const { return state == GachaState::NOT_STARTED; }

protected:
    void StartGacha(bool useToken);

private:
    void OnDisable() override;
    Engine::Routine StartGachaAnimation(bool useToken);
    void SetState(GachaState value);
    void ShowDress(int id);
    void ShowAnyDress();

    GachaState state = GachaState::NOT_STARTED;
    int stopTick = 0;    ///< The number of the last slow tick.
    int tickCounter = 0; ///< Slow ticks done.
    int spinCounter = 0; ///< Fast ticks to go.
    int maxDressCount = 0;

    float gachaMinSpeed = 0.01F; ///< Seconds of one fast tick.
    Engine::Handle<Engine::Object> closeBtn;
    Engine::Handle<Engine::Image> gachaImage;
    Engine::Signal<bool> onSpinning; ///< For the machine's lights and sound.
    /// While it is open: a dress shows for a frame in the spin, too briefly for its picture to arrive then.
    std::vector<Engine::TextureHold> spinPictures;
    Engine::TextureHold prizePicture; ///< From the draw until the prize is revealed.
};

} // namespace Nimbra
