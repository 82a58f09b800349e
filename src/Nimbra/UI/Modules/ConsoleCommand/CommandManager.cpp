/*
 * Looks up console commands by name in a fixed table and runs them as member functions. Execute
 * ignores case and can close the console window afterwards; GetCommandsByStartStr finds names by
 * prefix. Output goes through Console, which fetches the window's behaviour on each call, so
 * printing and clearing do nothing when there is none.
 */
#include "Nimbra/UI/Modules/ConsoleCommand/CommandManager.h"

#include "Engine/Core/LowerCase.h"
#include "Nimbra/UI/Modules/ConsoleCommand/UI_ConsoleCommand.h"
#include "Nimbra/UI/UIManager/UIManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace Nimbra {

using namespace Engine;

namespace {

struct Command {
    std::string_view name;
    void (CommandManager::*run)(const CommandManager::Words&);
    ConsoleCmdAttribute attribute;
};

// A new command needs an entry here and a member function that takes the words; lookup, completion
// and Help all read this table.
constexpr std::array Commands{
    Command{"Help",
            &CommandManager::Help,
            {"Shows a list of console commands available, which is what you are seeing now.", ""}},
    Command{"CLS", &CommandManager::CLS, {"Clear chat log", ""}},
};

UI_ConsoleCommand* Console() {
    return dynamic_cast<UI_ConsoleCommand*>(UIManager::GetWindowBehaviour(WindowType::ConsoleCommand).Get());
}

} // namespace

bool CommandManager::Execute(std::string_view methodname, const Words& param, bool closeUI) {
    const auto command =
        std::ranges::find(Commands, LowerCase(methodname), [](const Command& entry) { return LowerCase(entry.name); });
    // An unknown name leaves the window open, even with `closeUI` set.
    if (command == Commands.end())
        return false;
    (this->*command->run)(param);
    if (closeUI)
        UIManager::CloseWindow(WindowType::ConsoleCommand);
    return true;
}

CommandManager::Words CommandManager::GetCommandsByStartStr(std::string_view str) const {
    Words names;
    for (const Command& command : Commands) {
        // An empty prefix matches every command; names come back in the table's own spelling and
        // order.
        if (LowerCase(command.name).starts_with(LowerCase(str)))
            names.emplace_back(command.name);
    }
    return names;
}

void CommandManager::PrintToConsole(std::string_view info) {
    if (UI_ConsoleCommand* console = Console())
        console->AddToContent(info);
}

void CommandManager::Help(const Words& param) {
    for (const Command& command : Commands) {
        const std::string name = LowerCase(command.name);
        // A word matches if it occurs anywhere in the name, so "l" lists both Help and CLS.
        const auto match = std::ranges::find_if(
            param, [&name](const std::string& word) { return name.find(LowerCase(word)) != std::string::npos; });
        const bool matched = match != param.end();
        if (matched || param.empty())
            PrintToConsole(fmt::format("{0} > {1}", command.name, command.attribute.mDesc));
        // The longer text needs the first matching word to be the full name: the words "he",
        // "help" stop at "he" and so give the short text alone.
        if (matched && LowerCase(*match) == name && !command.attribute.mDescExt.empty())
            PrintToConsole(command.attribute.mDescExt);
    }
}

void CommandManager::CLS(const Words& /*param*/) {
    if (UI_ConsoleCommand* console = Console())
        console->ClearContent();
}

} // namespace Nimbra
