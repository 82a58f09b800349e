#include "Nimbra/UI/Modules/ConsoleCommand/UI_ConsoleCommand.h"

#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Overlay.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Nimbra/UI/Modules/ConsoleCommand/CommandUtils.h"

#include <fmt/core.h>

namespace Nimbra {

using namespace Engine;

namespace {
const ComponentType<UI_ConsoleCommand> UI_ConsoleCommandType;
}

void UI_ConsoleCommand::Describe(Schema<UI_ConsoleCommand>& schema) {
    using Self = UI_ConsoleCommand;
    schema.Field("InputField", &Self::InputField)
        .Field("ScrollviewCmd", &Self::ScrollviewCmd)
        .Field("History", &Self::History)
        .Field("ShortCutParentTransform", &Self::ShortCutParentTransform)
        .Field("ButtonObj", &Self::ButtonObj)
        .Field("AllShortCutCommand", &Self::AllShortCutCommand)
        .Handler("ClearContent", &Self::ClearContent)
        .Handler("ActivateInputField", &Self::ActivateInputField)
        .Handler("OnClicked_Send", &Self::OnClicked_Send)
        .Handler("OnShortcut_BackSlash", &Self::OnShortcut_BackSlash)
        .Handler("OnShortcut_Help", &Self::OnShortcut_Help)
        .Handler("OnShortcut_Add", &Self::OnShortcut_Add)
        .Handler("OnShortcut_Show", &Self::OnShortcut_Show)
        .Handler("OnShortcut_Unlock", &Self::OnShortcut_Unlock)
        .Handler("OnShortCut_Reset", &Self::OnShortCut_Reset)
        .Handler("OnShortcut_c", &Self::OnShortcut_c)
        .Handler("OnShortcut_Up", &Self::OnShortcut_Up)
        .Handler("OnShortcut_Down", &Self::OnShortcut_Down)
        .Handler("OnShortcut_Tab", &Self::OnShortcut_Tab);
}

void UI_ConsoleCommand::OnCreate() {
    for (int index = 0; const std::string& line : AllShortCutCommand) {
        const Object& shortcut = ButtonObj->Instantiate(&*ShortCutParentTransform);
        shortcut.Child(0).Require<Text>().SetText(line);
        WhileAlive(shortcut.Require<Button>().onClick.Connect([this, index] { OnClickedCustomCommand(index); }));
        ++index;
    }
}

void UI_ConsoleCommand::OnEnable() {
    WhileEnabled(Overlay::Current().onKeyDown.Connect([this](Key key) { OnKeyDown(key); }));
    ActivateInputField();
}

void UI_ConsoleCommand::OnKeyDown(Key key) {
    switch (key) {
    case Key::Return:
        if (!InputField->GetText().empty())
            OnClicked_Send();
        break;
    case Key::Tab: OnShortcut_Tab(); break;
    case Key::Up: OnShortcut_Up(); break;
    case Key::Down: OnShortcut_Down(); break;
    default: completion.reset();
    }
}

void UI_ConsoleCommand::AddToContent(std::string_view message) {
    History->SetText(fmt::format("{0}\n{1}", History->GetText(), message));
    if (ScrollviewCmd) {
        Canvas::UpdateAll();
        ScrollviewCmd->SetVerticalNormalizedPosition(0);
    }
}

void UI_ConsoleCommand::ClearContent() {
    History->SetText("History Commands");
}

void UI_ConsoleCommand::ActivateInputField() {
    InputField->Focus();
}

void UI_ConsoleCommand::OnClicked_Send() {
    const std::string message = InputField->GetText();
    StartLine("");
    walk.reset();
    AddToContent(message);
    CommandUtils::ExecuteCommand(message);
}

void UI_ConsoleCommand::OnClickedCustomCommand(int index) {
    InputField->SetText(AllShortCutCommand.at(static_cast<std::size_t>(index)));
    completion.reset();
}

void UI_ConsoleCommand::OnShortcut_c() {
    const std::string& line = InputField->GetText();
    StartLine(line + (line.empty() || line.ends_with(' ') ? "-c" : " -c"));
}

void UI_ConsoleCommand::OnShortcut_Tab() {
    const std::string& line = InputField->GetText();
    const auto words = CommandUtils::SplitWords(line);
    if (line.size() < 2 || words.empty())
        return;
    if (!completion) {
        completion = Completion{CommandUtils::GetCommandsByStartStr(words.front().substr(1)), 0, ""};
        for (const std::string& word : std::span{words}.subspan(1))
            completion->cmdsufix += " " + word;
    }
    auto& [candidates, next, suffix] = *completion;
    if (candidates.empty())
        return;
    const std::string& name = candidates[next];
    next = (next + 1) % candidates.size();
    ShowLine("\\" + name + suffix);
}

void UI_ConsoleCommand::WalkHistory(int step) {
    if (!walk) {
        auto history = CommandUtils::GetCommandsHistory();
        if (history.empty())
            return;
        // From beyond the end, either key leads to the newest line.
        const auto end = static_cast<int>(history.size());
        walk = Walk{std::move(history), end};
    }
    auto& [lines, position] = *walk;
    position = std::clamp(position + step, 0, static_cast<int>(lines.size()) - 1);
    ShowLine(lines[static_cast<std::size_t>(position)]);
}

void UI_ConsoleCommand::ShowLine(std::string line) {
    InputField->SetText(std::move(line));
    ActivateInputField();
}

void UI_ConsoleCommand::StartLine(std::string line) {
    ShowLine(std::move(line));
    completion.reset();
}

} // namespace Nimbra
