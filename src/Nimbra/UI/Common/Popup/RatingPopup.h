#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Nimbra/UI/UIManager/BaseWindowBehaviour.h"

namespace Nimbra {

/// The optional argument of the rating popup.
struct RatingPopupParams : IWindowParams {
    explicit RatingPopupParams(std::function<void()> callback) : onSubmit(std::move(callback)) {}

    std::function<void()> onSubmit;
};

/// Asks for up to five stars and thanks the player. Five lead on to the store's review.
class RatingPopup : public BaseWindowBehaviour {
public:
    static void Describe(Engine::Schema<RatingPopup>& schema);

    void OnOpenWindow(const IWindowParams* windowParams) override;

    /// Five are submitted at once.
    void SetStars(int amount);
    /// Submits the rating; once that is done, closes the popup.
    void OnClickSubmit();

private:
    void SetRated(bool value);

    std::vector<Engine::Handle<Engine::Image>> starImages;
    Engine::Asset<Engine::Sprite> emptyStarSprite;
    Engine::Asset<Engine::Sprite> starSprite;
    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<Engine::Object> ratingObj;
    Engine::Handle<Engine::Object> thankYouTextObj;
    Engine::Handle<Engine::Object> cancelButtonObj;
    Engine::Handle<Engine::Text> okButtonText;

    bool hasRated = false;
    std::function<void()> onSubmitCallback;
    int starRated = 0;
};

} // namespace Nimbra
