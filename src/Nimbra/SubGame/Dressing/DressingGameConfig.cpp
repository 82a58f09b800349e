/*
 * Builds two lookup tables during static initialisation: sprite names by background id, and
 * storage keys by kind of saved data.
 */
#include "Nimbra/SubGame/Dressing/DressingGameConfig.h"

namespace Nimbra {

namespace {

/// Ids are stored, so a new destination goes at the end.
std::map<int, std::string> ListBackgrounds() {
    std::map<int, std::string> names{{0, "Default_dress_room"}};
    for (const std::string destination :
         {"Maldives", "Spain",  "Japan",     "France",      "Egypt",    "Italy",  "Dubai",
          "USA",      "UK",     "Singapore", "Greece",      "Thailand", "China",  "Australia",
          "Vietnam",  "Brazil", "Turkiye",   "Switzerland", "SAfrica",  "Canada", "Mexico"}) {
        // The size before the insertion is the next free id. After the default room at 0, Maldives
        // takes 1 to 3, Spain 4 to 6 and Mexico 61 to 63, so inserting or removing a destination
        // shifts the ids behind it.
        for (const char* picture : {"_1", "_2", "_3"})
            names.emplace(static_cast<int>(names.size()), destination + picture);
    }
    return names;
}

} // namespace

const std::map<int, std::string> DressingGameConfig::BACKGROUNDS = ListBackgrounds();

const std::map<DressingGameConfig::SaveDataEnum, std::string> DressingGameConfig::SAVE_DATA_KEY{
    {SaveDataEnum::CURRENT_DRESS, "Dress_CurrentDress"}, {SaveDataEnum::CURRENT_BACKGROUND, "Dress_CurrentBackground"},
    {SaveDataEnum::DRESS_DATA, "Dress_DressData"},       {SaveDataEnum::BACKGROUND_DATA, "Dress_BackgroundData"},
    {SaveDataEnum::GACHA_TOKEN, "Dress_GachaToken"},
};

} // namespace Nimbra
