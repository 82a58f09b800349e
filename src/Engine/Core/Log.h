#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

/// The log. Placeholders are numbered: `Log::Info("item {0} flashed", key)`. Main thread only.
namespace Engine::Log {

enum class Level { Info, Warning, Error, Exception };

/// Where a run's entries go. Unless one is provided they go to standard error, a line each.
using Sink = std::function<void(Level, std::string_view)>;

std::string_view NameOf(Level level);
void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

inline void Exception(const std::exception& error) {
    Write(Level::Exception, error.what());
}

} // namespace Engine::Log
