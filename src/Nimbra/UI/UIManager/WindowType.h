/*
 * Gives windows and popups separate number bands and pairs each value with its name. Between the
 * markers, 2 to 198 is for windows and 201 to 698 for popups; `None` and `ConsoleCommand` lie
 * outside both.
 */
#pragma once

#include "Engine/Core/EnumNames.h"

namespace Nimbra {

/// Names every window and popup. The four range markers name none.
enum class WindowType {
    // The default of a `UIWindow`, and the value that keeps it from registering.
    None = 0,

    WindowStart = 1,
    DemoWindow = 2,
    DressingGameWindow = 3,
    HomeWindow = 51,
    WindowEnd = 199,

    // Values are written out, so a popup added in a gap, say at 207, moves no other value.
    PopupStart = 200,
    DemoPopup = 201,
    GeneralPopup = 202,
    SettingPopup = 203,
    RatingPopup = 204,
    LoginBonusPopup = 205,
    OutOfEnergyPopup = 206,
    DressGachaPopup = 210,
    DressGachaRewardPopup = 211,
    DressAdGachaPopup = 212,
    ProgressNotifyPopup = 252,
    LoadingPopup = 253,
    EpisodeClearPopup = 254,
    RewardReceivedPopup = 257,
    ChapterClearPopup = 258,
    PopupEnd = 699,

    ConsoleCommand = 900
};

constexpr auto NamesOf(WindowType) {
    using enum WindowType;
    // Each name stands beside its value because the numbers have gaps. A new enumerator needs its
    // own row here; the array size follows by itself.
    return std::to_array<Engine::EnumName<WindowType>>({
        {None, "None"},
        {WindowStart, "WindowStart"},
        {DemoWindow, "DemoWindow"},
        {DressingGameWindow, "DressingGameWindow"},
        {HomeWindow, "HomeWindow"},
        {WindowEnd, "WindowEnd"},
        {PopupStart, "PopupStart"},
        {DemoPopup, "DemoPopup"},
        {GeneralPopup, "GeneralPopup"},
        {SettingPopup, "SettingPopup"},
        {RatingPopup, "RatingPopup"},
        {LoginBonusPopup, "LoginBonusPopup"},
        {OutOfEnergyPopup, "OutOfEnergyPopup"},
        {DressGachaPopup, "DressGachaPopup"},
        {DressGachaRewardPopup, "DressGachaRewardPopup"},
        {DressAdGachaPopup, "DressAdGachaPopup"},
        {ProgressNotifyPopup, "ProgressNotifyPopup"},
        {LoadingPopup, "LoadingPopup"},
        {EpisodeClearPopup, "EpisodeClearPopup"},
        {RewardReceivedPopup, "RewardReceivedPopup"},
        {ChapterClearPopup, "ChapterClearPopup"},
        {PopupEnd, "PopupEnd"},
        {ConsoleCommand, "ConsoleCommand"},
    });
}

} // namespace Nimbra
