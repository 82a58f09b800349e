#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Input/Input.h"
#include "Nimbra/UI/UIManager/BaseWindowBehaviour.h"

#include <optional>

namespace Engine {
class InputField;
class ScrollView;
class Template;
class Text;
} // namespace Engine

namespace Nimbra {

/// The developers' console: a command line with history and completion, its output, and shortcut buttons.
class UI_ConsoleCommand : public BaseWindowBehaviour {
public:
    static void Describe(Engine::Schema<UI_ConsoleCommand>& schema);

    /// Appends a line to the output and scrolls down to it.
    void AddToContent(std::string_view message);
    void ClearContent();
    void ActivateInputField();

    void OnClicked_Send();
    void OnClickedCustomCommand(int index);

    void OnShortcut_BackSlash() { StartLine("\\"); }
    void OnShortcut_Help() { StartLine("\\Help"); }
    void OnShortcut_Add() { StartLine("\\Add"); }
    void OnShortcut_Show() { StartLine("\\Show"); }
    void OnShortcut_Unlock() { StartLine("\\Unlock"); }
    void OnShortCut_Reset() { StartLine("\\Reset"); }
    /// Adds the flag that closes the console, as a word of its own.
    void OnShortcut_c();

    void OnShortcut_Up() { WalkHistory(-1); }
    void OnShortcut_Down() { WalkHistory(1); }
    /// Completes the command's name. Each further call gives the next name that fits.
    void OnShortcut_Tab();

private:
    /// A walk through the history as it was at the first arrow key.
    struct Walk {
        std::vector<std::string> cmdhistory;
        int searchcmdhistoryidx = 0;
    };

    struct Completion {
        std::vector<std::string> searchcmdList;
        std::size_t searchcmdidx = 0; ///< The next candidate.
        std::string cmdsufix;         ///< The words after the name.
    };

    void OnCreate() override;
    void OnEnable() override;

    void OnKeyDown(Engine::Key key);
    void ShowLine(std::string line);
    void StartLine(std::string line);
    void WalkHistory(int step);

    Engine::Handle<Engine::InputField> InputField;
    Engine::Handle<Engine::ScrollView> ScrollviewCmd;
    Engine::Handle<Engine::Text> History;
    Engine::Handle<Engine::Object> ShortCutParentTransform;
    Engine::Asset<Engine::Template> ButtonObj; ///< A button whose first child is its label.
    std::vector<std::string> AllShortCutCommand;
    std::optional<Walk> walk;
    std::optional<Completion> completion;
};

} // namespace Nimbra
