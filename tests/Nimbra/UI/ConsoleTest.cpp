/*
 * Operates the console window by keyboard and mouse and reads its input line and its output. The
 * fixture opens the window at once, Enter types a line and sends it with Return, and the tests
 * cover commands, history, completion and shortcuts. The last test starts the main scene instead
 * and opens the console from the testers' panel.
 */
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Nimbra/UI/Modules/ConsoleCommand/CommandUtils.h"
#include "Nimbra/UI/UIManager/UIManager.h"
#include "Services/Local/LocalServices.h"
#include "Support/TestApp.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace Engine;
using namespace Nimbra;

constexpr auto ConsoleScene = R"({"children": [
    {"template": "Common/Managers"},
    {"template": "Common/HudCamera"},
    {"name": "Windows", "layer": "UI", "components": {"Canvas": {}, "UIHierarchy": {"windowBlocker": "Blocker"}},
     "children": [{"name": "Console", "template": "Common/Console"}, {"name": "Blocker", "active": false}]}
]})";

struct Console : testing::Test {
    Console() { Open(); }

    void Open() {
        UIManager::OpenWindow(WindowType::ConsoleCommand);
        app.Wait(0.4);
    }

    void Enter(const std::string& line) {
        app.Type(line);
        app.Press(Key::Return);
    }

    InputField& Line() const { return app.Get<InputField>("Windows/Console/Panel/Line/Field"); }
    std::string Output() const { return app.Get<Text>("Windows/Console/Panel/Output/View/History").GetText(); }

    TestApp app{{.scene = "console", .files = {{"scenes/console.json", ConsoleScene}}}};
};

TEST_F(Console, EchoesEveryLineAndRunsCommands) {
    const std::string help = "\nHelp > Shows a list of console commands available, which is what you are seeing now.";
    const std::string cls = "\nCLS > Clear chat log";
    struct Case {
        std::string line;
        std::string answer;
        bool closes;
    };
    // A command needs the backslash and its full name, in upper or lower case. The arguments of
    // Help may be parts of names: l is found in both Help and CLS, he only in Help. The flag -c
    // closes the console, but not behind \he, which is no command. Other lines are only echoed.
    const std::vector<Case> cases{
        {"\\HELP", help + cls, false},
        {"\\help  CLS cls", cls, false},
        {"\\Help l", help + cls, false},
        {"\\Help -C he", help, true},
        {"\\he -c", "", false},
        {"Help", "", false},
        {"\\", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Clears what earlier cases left, so that the output is just the heading, the line and its
        // answer.
        Enter("\\cls");
        Enter(c.line);
        app.Wait(0.4);
        EXPECT_EQ(Output(), "History Commands\n" + c.line + c.answer);
        EXPECT_EQ(UIManager::IsWindowOpen(WindowType::ConsoleCommand), !c.closes);
        // Needed after a case that closed the console, as the next one types into it again.
        Open();
    }
}

TEST_F(Console, TheArrowsWalkTheLastTwentyLines) {
    app.Press(Key::Up);
    app.Press(Key::Return);
    EXPECT_TRUE(CommandUtils::GetCommandsHistory().empty());
    for (int line = 1; line <= 25; ++line)
        Enter(std::to_string(line));

    const std::vector<std::tuple<Key, int, std::string>> steps{
        {Key::Down, 1, "25"}, {Key::Up, 1, "24"}, {Key::Up, 30, "6"}, {Key::Down, 1, "7"},
        {Key::Return, 1, ""}, {Key::Up, 1, "7"},  {Key::Up, 1, "25"}, {Key::Down, 3, "7"},
    };
    for (const auto& [key, presses, line] : steps) {
        for (int press = 0; press < presses; ++press)
            app.Press(key);
        EXPECT_EQ(Line().GetText(), line);
    }
}

TEST_F(Console, TabCompletesTheNameAndKeepsTheArguments) {
    // Repeated presses go round the matching names. An empty name followed by an argument matches
    // both commands, so the second press gives CLS and the third Help again. A lone backslash, an
    // unknown name and blanks stay as they are, and the double space before the arguments becomes
    // one.
    const std::vector<std::tuple<std::string, int, std::string>> cases{
        {"\\he", 1, "\\Help"},  {"\\c", 2, "\\CLS"},     {"\\H  one two", 1, "\\Help one two"},
        {"\\ x", 2, "\\CLS x"}, {"\\ x", 3, "\\Help x"}, {"\\x", 1, "\\x"},
        {"\\", 1, "\\"},        {"   ", 1, "   "},
    };
    for (const auto& [typed, presses, completed] : cases) {
        Line().SetText("");
        app.Type(typed);
        for (int press = 0; press < presses; ++press)
            app.Press(Key::Tab);
        EXPECT_EQ(Line().GetText(), completed) << typed;
    }
}

TEST_F(Console, TheShortcutsMakeALineThatClosesIt) {
    app.Click(TestApp::ScreenPoint(app.Find("Windows/Console/Panel/Shortcuts").Child(0)));
    app.Click("Windows/Console/Panel/Keys/Flag");
    EXPECT_EQ(Line().GetText(), "\\Help -c");
    app.Click("Windows/Console/Panel/Line/Send");
    app.Wait(0.4);
    EXPECT_FALSE(UIManager::IsWindowOpen(WindowType::ConsoleCommand));
}

TEST(TestersPanel, OpensTheConsoleAndMakesRoomForIt) {
    // Declared before app, so that the folder given to the local services is removed only after
    // app has gone.
    const TemporaryFolder pictures;
    TestApp app{{.scene = "main", .wire = [&] { Services::ProvideLocalServices(pictures.Path()); }, .debug = true}};
    app.Wait(3);
    app.Click("Testers/Switch");
    app.Click("Testers/Commands/Console");
    EXPECT_TRUE(UIManager::IsWindowOpen(WindowType::ConsoleCommand));
    EXPECT_FALSE(app.Find("Testers/Commands").IsActive());
}

} // namespace
} // namespace Tests
