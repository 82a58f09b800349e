#pragma once

#include "Engine/Core/Math.h"

#include <string>
#include <vector>

namespace Engine {
template <class T>
class Schema;
} // namespace Engine

namespace Game {

/// A chapter file.
struct ChapterData {
    static void Describe(Engine::Schema<ChapterData>& schema);

    int id = 0; ///< Ids run from 1 without gaps.
    std::string chapterName;
    std::string chapterBanner; ///< A sprite of the banner atlas.
    int prereqChapter = 0;     ///< 0 or less: the chapter is never locked.
    Engine::Color cameraColor;
    int prereqEpisode = 0;             ///< How many episodes of `prereqChapter` must be completed.
    std::vector<std::string> episodes; ///< The names of episode files, in the order of play.
};

} // namespace Game
