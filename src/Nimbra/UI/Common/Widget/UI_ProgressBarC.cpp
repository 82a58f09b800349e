/*
 * Draws a value against a maximum as an image fill, a text and up to two moving markers. Changing
 * the value or maximum leads to UpdateBarAndTips, which redraws all three. The text comes from
 * `textFunc`, which the text type, a caller or the `showMax` rule may replace. SetUpTips turns the
 * flag mask into `isNothing` and `isEverything` and sets which markers show; UpdateTips relies on
 * those two flags and on the width measured in OnStart.
 */
#include "Nimbra/UI/Common/Widget/UI_ProgressBarC.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/UI/Text.h"

#include <fmt/core.h>

namespace Nimbra {

using namespace Engine;

namespace {

const ComponentType<UI_ProgressBarC> ProgressBarComponentType;

void ShowMarker(Handle<RectTransform> marker, bool shown) {
    if (marker)
        marker->Owner().SetActive(shown);
}

} // namespace

void UI_ProgressBarC::Describe(Schema<UI_ProgressBarC>& schema) {
    schema.Field("_max", &UI_ProgressBarC::_max)
        .Field("_canExceedMax", &UI_ProgressBarC::_canExceedMax)
        .Field("_value", &UI_ProgressBarC::_value)
        .Field("_decimal", &UI_ProgressBarC::_decimal)
        .Field("barImage", &UI_ProgressBarC::barImage)
        .Field("type", &UI_ProgressBarC::type)
        .Field("BarText", &UI_ProgressBarC::BarText)
        .Field("textType", &UI_ProgressBarC::textType)
        .Field("showMax", &UI_ProgressBarC::showMax)
        .Field("maxText", &UI_ProgressBarC::maxText)
        .Field("typeA", &UI_ProgressBarC::typeA)
        .Field("typeB", &UI_ProgressBarC::typeB)
        .Field("_ProgressBarTypeFlagMask", &UI_ProgressBarC::_progressBarTypeFlagMask)
        .Handler("SetValue", &UI_ProgressBarC::SetValue)
        .Handler("SetMax", &UI_ProgressBarC::SetMax)
        .Handler("Refresh", &UI_ProgressBarC::Refresh);
}

std::string UI_ProgressBarC::TextPercent(const UI_ProgressBarC& bar) {
    const double fraction = bar._max > 0 ? bar._value / bar._max : 0;
    // The enum's number is the count of decimals, capped at 2: 1 of 3 with One gives "33.3%".
    const auto decimals = std::min(static_cast<unsigned>(bar._decimal), 2U);
    return fmt::format("{0:.{1}f}%", fraction * 100, decimals);
}

std::string UI_ProgressBarC::TextRange(const UI_ProgressBarC& bar) {
    return fmt::format("{0} / {1}", bar._value, bar._max);
}

void UI_ProgressBarC::OnStart() {
    SetUpTips();
    // Set before UpdateTips so that the starting value does not count as a change. UpdateTips also
    // needs the flags from SetUpTips and the width, so it comes last.
    lastValue = _value;
    progressbarwidth = std::abs(Rectangle().SizeDelta().x);
    UpdateTips();
}

void UI_ProgressBarC::SetValue(float value) {
    _value = _canExceedMax ? value : std::min(value, _max);
    UpdateBarAndTips();
}

void UI_ProgressBarC::SetMax(float value) {
    _max = value;
    UpdateBarAndTips();
}

void UI_ProgressBarC::SetCanExceedMax(bool value) {
    _canExceedMax = value;
    UpdateBarAndTips();
}

void UI_ProgressBarC::SetType(ProgressbarCTypes value) {
    type = value;
    ApplyTextVisibility();
}

void UI_ProgressBarC::SetTextType(ProgressbarCTextTypes value) {
    textType = value;
    ChooseTextFunction();
}

void UI_ProgressBarC::SetTextFunc(TextFunction value) {
    textFunc = std::move(value);
    UpdateText();
}

void UI_ProgressBarC::Refresh() {
    ApplyTextVisibility();
    // Chosen before the redraw: this drops TextMax or a caller's function, and UpdateText then
    // judges the maximum afresh.
    ChooseTextFunction();
    UpdateBarAndTips();
    SetUpTips();
}

void UI_ProgressBarC::ApplyTextVisibility() {
    if (BarText)
        BarText->Owner().SetActive(type == ProgressbarCTypes::Text);
}

void UI_ProgressBarC::ChooseTextFunction() {
    switch (textType) {
    case ProgressbarCTextTypes::None: textFunc = TextNone; break;
    case ProgressbarCTextTypes::Percent: textFunc = TextPercent; break;
    case ProgressbarCTextTypes::Range: textFunc = TextRange; break;
    }
}

void UI_ProgressBarC::UpdateBarAndTips() {
    // Without a positive maximum the fill and text keep their last state, which avoids a division
    // by zero. 30 of 120 fills 0.25.
    if (_max > 0) {
        if (barImage)
            barImage->SetFillAmount(_value / _max);
        UpdateText();
    }
    UpdateTips();
}

void UI_ProgressBarC::UpdateText() {
    if (showMax && _value >= _max)
        textFunc = TextMax;
    // `textFunc` must hold a callable by now, as calling an empty std::function throws.
    if (BarText)
        BarText->SetText(textFunc(*this));
}

void UI_ProgressBarC::SetUpTips() {
    const int mask = _progressBarTypeFlagMask;
    isNothing = mask == Nothing;
    isEverything = mask == Everything;
    // A mask with neither known bit, such as 4, leaves the markers' visibility as it is.
    if (!isNothing && (mask & Everything) == 0)
        return;
    const bool usesA = (mask & TypeA) != 0;
    ShowMarker(typeA, usesA);
    // TypeA thus shows the first marker alone, TypeB the second alone, Everything both and Nothing
    // neither.
    ShowMarker(typeB, isEverything || (!usesA && !isNothing));
}

void UI_ProgressBarC::UpdateTips() {
    if (isNothing)
        return;
    const int mask = _progressBarTypeFlagMask;
    const bool both = isEverything && typeA && typeB;
    // With both markers in use, having the bit is enough; otherwise the mask must equal the
    // marker's flag, so TypeB moves just the second.
    const auto moves = [&](ProgressbarType marker) { return both ? (mask & marker) != 0 : mask == marker; };
    if (typeA && moves(TypeA))
        MoveTip(*typeA);
    if (typeB && moves(TypeB)) {
        MoveTip(*typeB);
        if (_value != lastValue)
            ShowMarker(typeB, true);
    }
    lastValue = _value;
}

void UI_ProgressBarC::MoveTip(RectTransform& marker) const {
    // Keeps the height and sets x in proportion: a width of 300 with 50 of 200 gives 75. A value
    // above the maximum goes past the width.
    if (_max > 0)
        marker.SetAnchoredPosition({progressbarwidth * _value / _max, marker.AnchoredPosition().y});
}

} // namespace Nimbra
