#pragma once

#include <string>
#include <vector>

namespace Nimbra {

/// What the console's help says about a command.
struct ConsoleCmdAttribute {
    std::string_view mDesc;
    std::string_view mDescExt; ///< Shown when help is asked for by the command's full name.
};

/// The commands of the console. To add one, write it here and list it in the table in CommandManager.cpp.
class CommandManager {
public:
    using Words = std::vector<std::string>;

    /// Runs the command of that name, in any case, and with `closeUI` then closes the console. False when there is
    /// none.
    bool Execute(std::string_view methodname, const Words& param, bool closeUI);
    /// The names that start like this, in any case, in the order of the table.
    Words GetCommandsByStartStr(std::string_view str) const;
    /// Does nothing when the scene has no console.
    void PrintToConsole(std::string_view info);

    /// Lists the commands: all, or those whose names contain one of the words.
    void Help(const Words& param);
    void CLS(const Words& param);
};

} // namespace Nimbra
