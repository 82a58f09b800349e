/*
 * Gathers the faults of the game's content as lines of text. The assets come first, then the names
 * written in code, then the chapters, and last the episodes, which are assembled one after another
 * in a single stage. The chapter files are read into a list that the later chapter checks share.
 * Problems arrive as direct reports, as exceptions caught by `Try`, or as log errors that the
 * constructor's sink collects. Loading routines are waited for by running the application's frames
 * in place.
 */
#include "Game/ContentCheck.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Application.h"
#include "Engine/Assets/Catalogue.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/Schema.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/SpriteAtlas.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Template.h"
#include "Game/GameEnum.h"
#include "Game/GameManager.h"
#include "Game/GameStructure.h"
#include "Game/HiddenObject.h"
#include "Game/HiddenObjectGroup.h"
#include "Game/Interactable/InteractableWayPoints.h"
#include "Game/LevelResourceManager.h"
#include "Game/PowerUp/PowerUpManager.h"
#include "Game/StageStruct.h"
#include "Game/UI/Popup/EpisodeClearPopup.h"
#include "Game/UI/Window/Home/HomeWindow.h"
#include "Nimbra/Tools/Common/Feedback/SoundEffectFeedback.h"
#include "Nimbra/UI/Atlas/AtlasManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>
#include <set>

namespace Game {

using namespace Engine;
using namespace Nimbra;

namespace {
constexpr const char* StageTemplate = "Game/Stage";

bool HasFile(const char* label, const std::string& name) {
    return std::ranges::count(Catalogue::Current().Labelled(label), name, &AssetFile::Name) > 0;
}
} // namespace

std::vector<std::string> ContentCheck::Run() {
    ContentCheck check;
    check.CheckSceneData();
    check.CheckWhatTheCodeNames();
    // Must come before the chapter checks, which look into the list it fills. A file that fails
    // here is left out of the list, so its id can turn up again as a gap or as a missing
    // prerequisite.
    check.ReadChapters();
    check.CheckChapterIds();
    for (const ChapterFile& chapter : check.chapters) {
        check.CheckChapter(chapter);
        check.CheckPrerequisite(chapter);
    }
    check.CheckEpisodes();
    return check.faults;
}

ContentCheck::ContentCheck() : atlases(Object::Create("ContentCheck").Add<AtlasManager>()) {
    // The sink holds its own share of the list, so the list lives as long as either the sink or
    // this object does.
    Provide<Log::Sink>(std::make_shared<Log::Sink>([errors = loggedErrors](Log::Level level, std::string_view message) {
        if (level >= Log::Level::Error)
            errors->emplace_back(message);
    }));
    Await(atlases->Init());
}

template <class T, class Test>
void ContentCheck::CheckEach(const Test& test) {
    // The asset is fetched inside `Try`, so a file that throws becomes a fault under its own path
    // and the loop goes on. This is why the `loads` test can be empty: fetching is the whole
    // check.
    Catalogue& catalogue = Catalogue::Current();
    for (const std::string& address : catalogue.Addresses(T::Folder)) {
        const std::string& path = catalogue.File(T::Folder, address).path;
        Try(path, [&] { test(path, *catalogue.Get<T>(address)); });
    }
}

void ContentCheck::CheckSceneData() {
    const auto loads = [](const std::string&, const auto&) {};
    const auto builds = [this](const std::string& path, const Template& source) {
        const auto copy = source.Build();
        // Sounds on inactive objects count too, since those objects may be switched on later.
        for (const auto* sound : copy->GetAllInChildren<SoundEffectFeedback>(Search::IncludeInactive)) {
            // The extension is cut off because `ExpectClip` adds its own: "tap.wav" is looked up
            // as "Sfx/tap.ogg". A name without a dot is kept whole, as `rfind` then gives `npos`.
            if (!sound->sfxName.empty())
                ExpectClip(path, "Sfx/" + sound->sfxName.substr(0, sound->sfxName.rfind('.')));
        }
    };
    CheckEach<SpriteAtlas>(loads);
    CheckEach<AudioClip>(loads);
    CheckEach<Animation>(loads);
    CheckEach<Material>(loads);
    CheckEach<Template>(builds);
    CheckEach<SceneFile>(builds);
}

void ContentCheck::CheckWhatTheCodeNames() {
    ExpectClip("audio", std::string{"Music/"} + HomeWindow::Music);
    ExpectClip("audio", std::string{"Sfx/"} + EpisodeClearPopup::Fanfare);
    ExpectClip("audio", std::string{"Sfx/"} + HiddenObjectGroup::FindSound);
    ExpectTemplate(LevelResourceManager::PreloadLabel, HiddenObject::FlashTemplate);
    // A power-up needs two things: a template with its listed name, and a sprite named by its id.
    for (const auto& [id, name] : PowerUpManager::TemplateNames()) {
        ExpectTemplate(PowerUpManager::TemplateLabel, name);
        ExpectSprite("atlases", AtlasType::PowerUp, id);
    }
}

void ContentCheck::ReadChapters() {
    for (const AssetFile* file : Catalogue::Current().Labelled(LevelResourceManager::ChapterLabel)) {
        Try(file->path, [&] {
            const auto data = FromJson<ChapterData>(file->Read(), file->path);
            // Only the chapters read so far are searched, so the first file with an id stays in
            // the list and a later one is reported and left out. Both throws end in the
            // surrounding `Try`, which adds the path.
            if (FindChapter(data.id))
                throw DataError{fmt::format("id: another chapter is number {0} too", data.id)};
            if (data.id < 1)
                throw DataError{"id: chapters are numbered from 1"};
            chapters.push_back({file->path, data});
        });
    }
}

void ContentCheck::CheckChapterIds() {
    // The ids in the list are unique and at least 1, so n chapters without a gap are exactly 1 to
    // n. With ids 1, 2 and 4 the loop runs to 3 and reports 3. It runs to `SecondChapter` at the
    // least, because the start-up looks that chapter up.
    const int count = std::max(static_cast<int>(chapters.size()), GameManager::SecondChapter);
    for (int id = 1; id <= count; ++id) {
        if (!FindChapter(id))
            Report("chapters", fmt::format("there is a gap in the ids: no chapter is number {0}", id));
    }
}

void ContentCheck::CheckChapter(const ChapterFile& chapter) {
    ExpectSprite(chapter.path + ": chapterBanner", AtlasType::ChapterBanner, chapter.data.chapterBanner);
    // The name comes from the function that the game itself uses to play a chapter's music, so the
    // two cannot drift apart.
    ExpectClip(chapter.path + ": id", "Music/" + GameManager::MusicOf(chapter.data.id));
    if (chapter.data.episodes.empty())
        Report(chapter.path, "episodes: the chapter has none");
    for (const std::string& episode : chapter.data.episodes) {
        if (!HasFile(LevelResourceManager::EpisodeLabel, episode))
            Report(chapter.path, fmt::format("episodes: the episode \"{0}\" is missing", episode));
    }
}

// Looks for locks that never open. `GameManager` keeps a chapter locked while the stored episode
// of the one before is at or below `prereqEpisode`. If that one has 5 episodes, the stored number
// ends at 5, so a `prereqEpisode` of 4 can be passed and 5 cannot.
void ContentCheck::CheckPrerequisite(const ChapterFile& chapter) {
    // A null chapter counts as not locked, which lets the walk below end at an id that does not
    // exist.
    const auto isLocked = [](const ChapterData* data) {
        return data && data->prereqChapter >= 1 && data->prereqEpisode >= 1;
    };
    if (!isLocked(&chapter.data))
        return;
    const ChapterData* before = FindChapter(chapter.data.prereqChapter);
    if (!before) {
        Report(chapter.path, "prereqChapter: no such chapter, so the prereqEpisode can never be reached");
        return;
    }
    // A chapter stays on its last episode, which therefore never counts as completed.
    if (chapter.data.prereqEpisode >= std::ssize(before->episodes))
        Report(
            chapter.path,
            fmt::format("prereqEpisode: it can never be reached; it must be less than the {0} episodes of chapter {1}",
                        before->episodes.size(), before->id));
    // Follows the prerequisites back for at most as many steps as there are chapters. A chain
    // without a loop has ended by then, so one that is still locked goes in circles. If 2 waits
    // for 3 and 3 for 2, the walk swaps between them until the steps run out. A chapter that
    // merely leads into such a loop is reported as well.
    for (std::size_t step = 0; step < chapters.size() && isLocked(before); ++step)
        before = FindChapter(before->prereqChapter);
    if (isLocked(before))
        Report(chapter.path, "prereqChapter: chapters wait for each other, so the prereqEpisode can never be reached");
}

// Gives null for an unknown id. The pointer leads into `chapters` and holds only until the next
// chapter is added.
const ChapterData* ContentCheck::FindChapter(int id) const {
    const auto found = std::ranges::find(chapters, id, [](const ChapterFile& chapter) { return chapter.data.id; });
    return found == chapters.end() ? nullptr : &found->data;
}

void ContentCheck::CheckEpisodes() {
    Try("templates", [&] {
        // If the stage itself cannot be built, the outer `Try` reports that once and no episode is
        // checked. The inner `Try` keeps one broken episode from ending the loop.
        auto& structure = Catalogue::Current().Get<Template>(StageTemplate)->Instantiate().Require<GameStructure>();
        std::set<std::string> names;
        for (const AssetFile* file : Catalogue::Current().Labelled(LevelResourceManager::EpisodeLabel)) {
            // Chapters refer to episodes by name alone, so two files with one name could not be
            // told apart. The second file is still checked.
            if (!names.insert(file->Name()).second)
                Report(file->path, "another episode file has the same name");
            Try(file->path, [&] { CheckEpisode(*file, structure); });
        }
        structure.ClearContent();
    });
}

void ContentCheck::CheckEpisode(const AssetFile& file, GameStructure& structure) {
    const StageStruct stage = StageStruct::Parse(file.Read(), file.path);
    // `all_of` is true for an empty list, so an episode without groups is reported just like one
    // whose groups are all empty.
    if (std::ranges::all_of(stage.hiddenGroups, [](const ObjGroup& group) { return group.obj.empty(); }))
        Report(file.path, "hiddenGroups: the episode has no objects to find");

    // The episode is preloaded before it is assembled, in the same order as in
    // `GameManager::LoadLevelAsync`.
    Await(LevelResourceManager::Instance().PreloadEpisode(stage));
    loggedErrors->clear(); // The assembly reports a failed load again, and with its field.
    structure.LoadJson(stage, [&](const std::string& fault) { Report(file.path, fault); });
    // What is left in the list was logged during the assembly of this episode, so it belongs to
    // this file.
    for (const std::string& error : *loggedErrors)
        Report(file.path, error);

    for (const auto* journey : structure.InteractableContent().GetAllInChildren<InteractableWayPoints>()) {
        if (const Vec3 place = journey->Owner().LocalPosition(); !journey->HasLegsLeft())
            Report(file.path, fmt::format("interactableObject: args: the {0} at x:{1},y:{2} has no way points",
                                          journey->Owner().Name(), place.x, place.y));
    }
}

void ContentCheck::ExpectClip(const std::string& place, const std::string& address) {
    if (!Catalogue::Current().FindFile(AudioClip::Folder, address + ".ogg"))
        Report(place, fmt::format("the clip \"{0}.ogg\" is missing", address));
}

// A null sprite is turned into an exception, so that it and an error thrown by the lookup take the
// same way into the list.
void ContentCheck::ExpectSprite(const std::string& place, const std::string& atlas, const std::string& sprite) {
    Try(place, [&] {
        if (!atlases->GetSprite(atlas, sprite))
            throw DataError{fmt::format("the sprite \"{0}\" is missing from {1}", sprite, atlas)};
    });
}

void ContentCheck::ExpectTemplate(const char* label, const std::string& name) {
    if (!HasFile(label, name))
        Report("templates", fmt::format("the template \"{0}\" with the label \"{1}\" is missing", name, label));
}

// The faults that `work` reported before it threw stay in the list. An exception that does not
// derive from `std::exception` passes through.
void ContentCheck::Try(const std::string& place, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Report(place, error.what());
    }
}

void ContentCheck::Report(const std::string& place, const std::string& problem) {
    // A broken template fails again, under its own name, in everything that is built from it.
    const bool namesItsFile = problem.starts_with(place) || problem.starts_with(Template::Folder);
    // With the place "a.json", the problem "id: bad" becomes "a.json: id: bad", while "a.json: id:
    // bad" is kept as it is. Line breaks become spaces to keep one line for each fault, and a line
    // that is already in the list is dropped.
    std::string line = namesItsFile ? problem : place + ": " + problem;
    std::ranges::replace(line, '\n', ' ');
    if (std::ranges::find(faults, line) == faults.end())
        faults.push_back(std::move(line));
}

// Blocks until the routine has ended, so it must be one that the application's frames alone can
// finish. It runs on `atlases`, which therefore has to exist before the first call.
void ContentCheck::Await(Routine routine) const {
    const RoutineHandle running = atlases->StartRoutine(std::move(routine));
    while (running.IsRunning())
        Application::Current().Tick(0);
}

} // namespace Game
