/*
 * Runs a program through GLib, waits for it and joins its output, errors last.
 */
#include "Baker/Sound/Program.h"

#include "Baker/Core/Owned.h"

#include <fmt/core.h>
#include <glib.h>

#include <stdexcept>

namespace Baker {

std::string RunProgram(const std::vector<std::string>& command) {
    std::vector<std::string> words = command;
    // The extra null pointer ends the list. The others point into `words`, which must stay
    // unchanged until the program has run.
    std::vector<char*> arguments(words.size() + 1);
    for (std::size_t index = 0; index < words.size(); ++index)
        arguments[index] = words[index].data();

    char* output = nullptr;
    char* complaints = nullptr;
    int status = 0;
    GError* error = nullptr;
    // A failed start and a bad exit status both set `error`, so one check below serves both.
    if (g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &complaints,
                     &status, &error))
        g_spawn_check_wait_status(status, &error);

    std::string printed;
    for (char* stream : {output, complaints}) {
        if (const Owned<char, g_free> text{stream})
            printed += text.get();
    }
    if (const Owned<GError, g_error_free> failure{error})
        throw std::runtime_error(fmt::format("{}: {}\n{}", command.front(), failure->message, printed));
    return printed;
}

} // namespace Baker
