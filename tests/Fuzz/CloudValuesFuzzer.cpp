// The wardrobe's record as the cloud gives it back: the dresses, the backgrounds and the tokens, a line each.
#include "Engine/Storage/Preferences.h"
#include "Fuzz/Expect.h"
#include "Fuzz/FuzzApp.h"
#include "Nimbra/SubGame/Dressing/DressingGameDataManager.h"

using namespace Engine;
using namespace Nimbra;
using enum DressingGameConfig::SaveDataEnum;

namespace {

/// Answers every pull at once with the record of the input.
struct EchoCloud : Services::CloudSave {
    // The answer is complete before its task is handed out, so a load has no later event to wait
    // for.
    Task<Record> Load(const std::vector<std::string>&) override {
        TaskSource<Record> answer;
        answer.Complete(record);
        return answer.GetTask();
    }
    Task<> ForceSave(const Record&) override {
        TaskSource<> answer;
        answer.Complete();
        return answer.GetTask();
    }

    // Sent back on every load until the next input overwrites its three values.
    Record record;
};

const std::string& Key(DressingGameConfig::SaveDataEnum value) {
    return DressingGameDataManager::GetSaveDataKey(value);
}

/// The next line of `text`, which loses it.
std::string TakeLine(std::string_view& text, bool last) {
    // Without a line break `find` gives npos, which the minimum turns into the whole text. The
    // last value keeps its line breaks: "1\n2\n3\n4" splits into "1", "2" and "3\n4".
    const std::size_t end = last ? text.size() : std::min(text.find('\n'), text.size());
    std::string line{text.substr(0, end)};
    // Skips the line break too. The minimum matters when there was none, because removing more
    // than the view holds is undefined; values after that point are empty.
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}

EchoCloud& Cloud() {
    static const std::shared_ptr<EchoCloud> cloud = [] {
        // The application must run before a service is provided, the order `FuzzApp` itself keeps.
        Tests::FuzzApp::Get();
        auto made = std::make_shared<EchoCloud>();
        Provide<Services::CloudSave>(made);
        return made;
    }();
    return *cloud;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EchoCloud& cloud = Cloud();
    std::string_view text = Tests::Expect::Text(data, size);
    for (const auto key : {DRESS_DATA, BACKGROUND_DATA, GACHA_TOKEN})
        cloud.record[Key(key)] = TakeLine(text, key == GACHA_TOKEN);

    // Each input starts from a new player's wardrobe.
    Preferences& preferences = Preferences::Current();
    preferences.SetString(Key(DRESS_DATA), std::string{DressingGameConfig::DEFAULT_DRESS_DATA});
    preferences.SetString(Key(BACKGROUND_DATA), std::string{DressingGameConfig::DEFAULT_BACKGROUND_DATA});
    preferences.SetInt(Key(GACHA_TOKEN), DressingGameConfig::DEFAULT_GACHA_TOKEN_COUNT);
    DressingGameDataManager& wardrobe = DressingGameDataManager::Instance();
    // Follows the three stores, so that the load meets the defaults and not what the previous
    // input left behind.
    wardrobe.LoadPlayerData();

    wardrobe.LoadCloudSaveData();
    Tests::FuzzApp& app = Tests::FuzzApp::Get();
    // The log is read only after a frame, so faults logged during that frame count as well as
    // those logged by the call.
    app.Step();
    const auto problems = app.TakeProblems();
    for (const std::string& problem : problems) {
        const bool named = problem.starts_with(Key(DRESS_DATA)) || problem.starts_with(Key(BACKGROUND_DATA)) ||
                           problem.starts_with(Key(GACHA_TOKEN));
        Tests::Expect::That(named, "the error names no value: " + problem);
    }
    // A record is taken whole or not at all. With good dresses and a bad token count, the dresses
    // too must still be the default list, which holds only 0.
    if (!problems.empty()) {
        const bool unchanged = wardrobe.GetDressData() == std::vector{0} &&
                               wardrobe.GetBackgroundData() == std::vector{0} &&
                               wardrobe.GetGachaTokenCount() == DressingGameConfig::DEFAULT_GACHA_TOKEN_COUNT;
        Tests::Expect::That(unchanged, "a bad record changed the wardrobe");
    }
    return 0;
}
