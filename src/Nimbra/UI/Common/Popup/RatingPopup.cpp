/*
 * Moves through two states, kept in hasRated: asking, then thanking. One button serves both, so
 * OnClickSubmit submits in the first state and closes the window in the second. Opening resets the
 * state, the stars and the callback, which is run at most once for each opening.
 */
#include "Nimbra/UI/Common/Popup/RatingPopup.h"

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/ComponentType.h"
#include "Nimbra/Tools/Integrations/AppRatingManager.h"
#include "Nimbra/UI/UIManager/UIManager.h"

namespace Nimbra {

namespace {

const Engine::ComponentType<RatingPopup> RatingPopupType;

constexpr int TopRating = 5;

} // namespace

void RatingPopup::Describe(Engine::Schema<RatingPopup>& schema) {
    schema.Field("starImages", &RatingPopup::starImages)
        .Field("emptyStarSprite", &RatingPopup::emptyStarSprite)
        .Field("starSprite", &RatingPopup::starSprite)
        .Field("titleText", &RatingPopup::titleText)
        .Field("ratingObj", &RatingPopup::ratingObj)
        .Field("thankYouTextObj", &RatingPopup::thankYouTextObj)
        .Field("cancelButtonObj", &RatingPopup::cancelButtonObj)
        .Field("okButtonText", &RatingPopup::okButtonText)
        .Handler("SetStars", &RatingPopup::SetStars)
        .Handler("OnClickSubmit", &RatingPopup::OnClickSubmit);
}

void RatingPopup::OnOpenWindow(const IWindowParams* windowParams) {
    // Without an argument the callback becomes null, which also drops one left over from an
    // earlier opening.
    onSubmitCallback = windowParams ? ParamsAs<RatingPopupParams>(windowParams).onSubmit : nullptr;
    SetRated(false);
    SetStars(0);
}

void RatingPopup::SetStars(int amount) {
    starRated = amount;
    int position = 0;
    // Positions count from 0, so an amount of 3 fills the images 0, 1 and 2 and empties the rest.
    for (const auto& star : starImages)
        star->SetSprite(position++ < amount ? starSprite : emptyStarSprite);
    if (amount == TopRating)
        OnClickSubmit();
}

void RatingPopup::OnClickSubmit() {
    if (hasRated) {
        UIManager::CloseWindow(WindowType::RatingPopup);
        return;
    }
    // The state changes before the outside calls below, so a submit made during them closes the
    // window instead of rating twice.
    SetRated(true);
    if (starRated == TopRating)
        AppRatingManager::Instance()->RateAndReview();
    // The member is emptied before the call, so if the callback opens the popup again, the new
    // callback is not wiped afterwards.
    if (const auto onSubmit = std::exchange(onSubmitCallback, nullptr))
        onSubmit();
}

void RatingPopup::SetRated(bool value) {
    hasRated = value;
    titleText->SetText(hasRated ? "Thank You" : "Rate Us");
    okButtonText->SetText(hasRated ? "OK" : "Submit");
    thankYouTextObj->SetActive(hasRated);
    ratingObj->SetActive(!hasRated);
    cancelButtonObj->SetActive(!hasRated);
}

} // namespace Nimbra
