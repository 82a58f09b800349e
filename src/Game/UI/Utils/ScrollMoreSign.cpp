#include "Game/UI/Utils/ScrollMoreSign.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/RecycledList.h"

namespace Game {

using namespace Engine;

namespace {
const ComponentType<ScrollMoreSign> ScrollMoreSignType;

constexpr float Slack = 0.5F; ///< Canvas units, so that rounding and the spring at an end show no sign.
} // namespace

void ScrollMoreSign::Describe(Schema<ScrollMoreSign>& schema) {
    schema.Field("list", &ScrollMoreSign::list)
        .Field("sign", &ScrollMoreSign::sign)
        .Field("further", &ScrollMoreSign::further)
        .Field("back", &ScrollMoreSign::back)
        .Field("pace", &ScrollMoreSign::pace)
        .Handler("UI_OnClick", &ScrollMoreSign::UI_OnClick);
}

void ScrollMoreSign::Show() {
    const auto hidden = static_cast<float>(list->MaxOffset());
    sign->SetActive(hidden > Slack);
    if (hidden <= Slack)
        return;
    // The normalized position is 1 at the top end and 0 at the bottom one.
    const bool more = list->NormalizedPosition().y * hidden > Slack;
    further->SetActive(more);
    back->SetActive(!more);
}

void ScrollMoreSign::UI_OnClick() {
    list->ScrollToCell(further->IsActive() ? list->TotalCount() - 1 : 0, pace);
}

} // namespace Game
