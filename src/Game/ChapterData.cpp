/*
 * Ties each field of a chapter to the key it has in a data file; a key changed here no longer
 * matches files that use the old one.
 */
#include "Game/ChapterData.h"

#include "Engine/Data/Schema.h"

namespace Game {

using namespace Engine;

void ChapterData::Describe(Schema<ChapterData>& schema) {
    schema.Field("id", &ChapterData::id)
        .Field("chapterName", &ChapterData::chapterName)
        .Field("chapterBanner", &ChapterData::chapterBanner)
        .Field("prereqChapter", &ChapterData::prereqChapter)
        .Field("cameraColor", &ChapterData::cameraColor)
        .Field("prereqEpisode", &ChapterData::prereqEpisode)
        .Field("episodes", &ChapterData::episodes);
}

} // namespace Game
