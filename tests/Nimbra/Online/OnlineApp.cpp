/*
 * Builds the app that the online tests run in and reads back the event files it leaves. The
 * constructor writes a scene into the app's files and wires the local services, followed by the
 * test's own script. Events and AdEvents parse what the services have written under the data
 * folder, so a test can compare events after the fact.
 */
#include "Nimbra/Online/OnlineApp.h"

#include "Engine/Data/Json.h"
#include "Services/Local/LocalServices.h"

#include <fstream>

namespace Tests {

using namespace Engine;

namespace {

// The template goes through fmt, so its literal braces are doubled. The dress-up parts are
// inserted as arguments and keep single ones. Each part ends in a comma because another entry
// follows, and an empty part still leaves valid JSON.
std::string SceneData(bool dressUp) {
    const std::string dressUpWindows = R"(
        {"name": "DressUp", "template": "Dressing/EntryButton"},
        {"name": "Room", "template": "Dressing/Window"},
        {"name": "Gacha", "template": "Dressing/GachaPopup"},
        {"name": "AdGacha", "template": "Dressing/AdGachaPopup"},
        {"name": "Prize", "template": "Dressing/RewardPopup"},)";
    return fmt::format(R"({{"children": [
        {{"name": "Managers", "template": "Common/Managers"}},
        {{"name": "Online", "template": "Online/Managers"}}, {0}
        {{"name": "Camera", "template": "Common/HudCamera"}},
        {{"name": "Hud", "template": "Common/Hud"}},
        {{"name": "Windows", "layer": "UI",
          "components": {{"Canvas": {{"sortingOrder": 30}}, "UIHierarchy": {{"windowBlocker": "Blocker"}}}},
          "children": [{1}
            {{"name": "General", "template": "Common/GeneralPopup"}},
            {{"name": "Blocker", "template": "Common/WindowBlocker"}}]}},
        {{"name": "Notifications", "template": "Common/Notifications"}}]}})",
                       dressUp ? R"({"name": "Dressing", "template": "Dressing/Managers"},)" : "",
                       dressUp ? dressUpWindows : "");
}

} // namespace

// The wiring uses pictures, which is declared before app and so exists by then. It holds this, so
// the object must stay where it is, and it copies the script because the setup may be a temporary.
OnlineApp::OnlineApp(const Setup& setup)
    : app({.scene = "online",
           .files = {{"scenes/online.json", SceneData(setup.dressUp)}},
           .wire =
               [this, script = setup.script] {
                   Services::ProvideLocalServices(pictures.Path());
                   // Runs after the local services are in place, so that what the test provides
                   // takes over from them.
                   if (script)
                       script();
               },
           .debug = setup.debug}) {}

void OnlineApp::Click(std::string_view path) {
    app.Click(path);
    app.Wait(0.6);
}

// A file that does not exist reads as no events. Values keep their order in the line, and a line
// without a user id gives an empty one.
std::vector<ReportedEvent> OnlineApp::Events(const std::string& file) const {
    std::vector<ReportedEvent> events;
    std::ifstream lines{app.data.Path() / "services" / file};
    for (std::string line; std::getline(lines, line);) {
        const Json json = Json::Parse(line, file);
        ReportedEvent event{json.At("event").Text()};
        for (const auto& [key, value] : json.At("values").Members())
            event.values.emplace_back(key, value.Text());
        if (const auto userId = json.Find("userId"))
            event.userId = userId->Text();
        events.push_back(std::move(event));
    }
    return events;
}

std::vector<std::string> OnlineApp::AdEvents(const std::string& format) const {
    std::vector<std::string> names;
    for (const ReportedEvent& event : Events()) {
        if (std::ranges::count(event.values, std::pair<std::string, std::string>{"ad_format", format}) > 0)
            names.push_back(event.name);
    }
    return names;
}

} // namespace Tests
