/*
 * Sends each entry to the run's `Sink` if one was provided, and otherwise to a terminal logger on
 * standard error.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/RunState.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>

namespace Engine::Log {

namespace {

class Terminal {
public:
    // The level is part of the message, because spdlog has none called "exception".
    Terminal() { logger.set_pattern("%H:%M:%S.%e %v"); }

    void Write(Level level, std::string line) {
        // Keeps an entry on one line even when its message has several.
        std::replace(line.begin(), line.end(), '\n', ' ');
        logger.info("[{0}] {1}", NameOf(level), line);
    }

private:
    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_sink_st>()};
};

} // namespace

std::string_view NameOf(Level level) {
    // Indexed by the value of `Level`, so the order must match the enumeration; `at` throws for a
    // value beyond it.
    constexpr std::array Names{"info", "warning", "error", "exception"};
    return Names.at(static_cast<std::size_t>(level));
}

void Write(Level level, std::string_view message) {
    // Outside a run there is no store to keep a terminal in and `RunState` would throw, so a
    // temporary one writes the line.
    if (!RunStore::Exists())
        Terminal{}.Write(level, std::string{message});
    else if (const Sink* sink = RunStore::Current().Find<Sink>())
        (*sink)(level, message);
    else
        RunState<Terminal>().Write(level, std::string{message});
}

} // namespace Engine::Log
