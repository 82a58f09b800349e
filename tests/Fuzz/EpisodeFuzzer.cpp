// An episode file, read as the game reads one before it loads the level.
#include "Fuzz/Expect.h"
#include "Game/StageStruct.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::string_view source = "episodes/Fuzz.json";
    Tests::Expect::OnlyDataErrorsNaming(
        source, [&] { Game::StageStruct::Parse(Tests::Expect::Text(data, size), std::string{source}); });
    return 0;
}
