#pragma once

#include "Engine/Data/Json.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

/// What a fuzzer counts as a fault: it prints the reason and aborts, which libFuzzer reports with the input.
namespace Tests::Expect {

inline void That(bool holds, std::string_view fault) {
    if (holds)
        return;
    std::fprintf(stderr, "Fault: %.*s\n", static_cast<int>(fault.size()), fault.data());
    std::abort();
}

/// The input as text, as a file's bytes would be.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Runs `work`, which may fail only with a `DataError` whose message starts with `source`.
template <class Work>
void OnlyDataErrorsNaming(std::string_view source, const Work& work) {
    try {
        work();
    } catch (const Engine::DataError& error) {
        That(std::string_view{error.what()}.starts_with(source),
             std::string{"the error does not name "} + std::string{source} + ": " + error.what());
    } catch (const std::exception& error) {
        That(false, std::string{"not a DataError: "} + error.what());
    }
}

} // namespace Tests::Expect
