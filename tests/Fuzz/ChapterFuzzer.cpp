// A chapter file, read as the level resources read one at start.
#include "Engine/Data/Schema.h"
#include "Fuzz/Expect.h"
#include "Game/ChapterData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::string_view source = "chapters/Fuzz.json";
    Tests::Expect::OnlyDataErrorsNaming(
        source, [&] { Engine::FromJson<Game::ChapterData>(Tests::Expect::Text(data, size), std::string{source}); });
    return 0;
}
