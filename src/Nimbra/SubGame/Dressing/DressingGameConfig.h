#pragma once

#include <map>
#include <string>

namespace Nimbra {

/// The constants of the dress-up game.
struct DressingGameConfig {
    enum class SaveDataEnum { CURRENT_DRESS, CURRENT_BACKGROUND, DRESS_DATA, BACKGROUND_DATA, GACHA_TOKEN };

    static constexpr std::string_view DRESS_ATLAS = "Runtime_dressing_Model";
    static constexpr std::string_view BG_ATLAS = "Runtime_dressing_Background";

    static constexpr std::string_view DEFAULT_DRESS_DATA = "[0]";
    static constexpr std::string_view DEFAULT_BACKGROUND_DATA = "[0]";
    static constexpr int DEFAULT_GACHA_TOKEN_COUNT = 30;
    static constexpr int DRESS_COUNT = 100;

    static constexpr float CLOUD_SAVE_INTERVAL = 300; ///< Seconds of game time.
    static constexpr int GACHA_DUPLICATED_TOKEN = 1;  ///< Given back for a dress that is owned already.
    static constexpr int GACHA_TOKEN_COST = 10;
    static constexpr int GACHA_AD_COOLDOWN = 300; ///< Seconds on the wall clock.

    static constexpr std::string_view GACHA_AD_PLAYER_PREF_KEY = "dress_ad_cd";
    static constexpr std::string_view DRESS_NEW_PREF_KEY = "dress_new";
    static constexpr std::string_view BACKGROUND_NEW_PREF_KEY = "background_new";
    static constexpr std::string_view GACHA_TUTORIAL_PREF_KEY = "gacha_tutorial";
    static constexpr std::string_view DRESS_TUTORIAL_PREF_KEY = "dress_tutorial";
    static constexpr std::string_view BACKGROUND_TUTORIAL_PREF_KEY = "background_tutorial";

    /// The name of each background's sprite, by id.
    static const std::map<int, std::string> BACKGROUNDS;
    /// The same keys serve in the preferences and in the cloud.
    static const std::map<SaveDataEnum, std::string> SAVE_DATA_KEY;
};

} // namespace Nimbra
