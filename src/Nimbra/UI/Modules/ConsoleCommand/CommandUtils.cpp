#include "Nimbra/UI/Modules/ConsoleCommand/CommandUtils.h"

#include "Engine/Core/RunState.h"
#include "Nimbra/UI/Modules/ConsoleCommand/CommandManager.h"

#include <algorithm>
#include <deque>

namespace Nimbra::CommandUtils {

using namespace Engine;

namespace {

struct State {
    CommandManager mCmdManager;
    std::deque<std::string> commandHistory;
};

} // namespace

bool ExecuteCommand(std::string_view cmd) {
    auto& state = RunState<State>();
    state.commandHistory.emplace_back(cmd);
    if (state.commandHistory.size() > cmdHistoryLimit)
        state.commandHistory.pop_front();
    if (!cmd.starts_with('\\'))
        return false;

    auto words = SplitWords(cmd);
    const std::string name = words.front().substr(1);
    words.erase(words.begin());
    const bool close = std::erase_if(words, [](const std::string& word) { return word == "-c" || word == "-C"; }) > 0;
    return state.mCmdManager.Execute(name, words, close);
}

std::vector<std::string> GetCommandsByStartStr(std::string_view str) {
    return RunState<State>().mCmdManager.GetCommandsByStartStr(str);
}

std::vector<std::string> GetCommandsHistory() {
    const auto& history = RunState<State>().commandHistory;
    return {history.begin(), history.end()};
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    for (auto start = line.find_first_not_of(' '); start != std::string_view::npos;) {
        const auto end = line.find(' ', start);
        words.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(' ', end);
    }
    return words;
}

} // namespace Nimbra::CommandUtils
