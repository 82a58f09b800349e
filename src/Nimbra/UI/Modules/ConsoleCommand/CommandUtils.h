#pragma once

#include <string>
#include <vector>

/// Runs and remembers the console's lines. The history lasts for the run, with or without a console window.
namespace Nimbra::CommandUtils {

inline constexpr std::size_t cmdHistoryLimit = 20;

/// Records the line, and runs it if it reads `\name argument...`. The word "-c" closes the console afterwards. False
/// when it names no command.
bool ExecuteCommand(std::string_view cmd);
std::vector<std::string> GetCommandsByStartStr(std::string_view str);
/// The oldest line comes first.
std::vector<std::string> GetCommandsHistory();

/// The words between the blanks of a line.
std::vector<std::string> SplitWords(std::string_view line);

} // namespace Nimbra::CommandUtils
