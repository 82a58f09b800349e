#pragma once

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Template.h"

#include <map>

namespace Tests {

/// Writes its life-cycle steps into a journal, and lets a test act in the middle of one.
class Probe : public Engine::Component {
public:
    struct Script {
        std::vector<std::string> journal;                                    ///< Entries such as "A.Create".
        std::map<std::string, std::function<void(Engine::Object&)>> actions; ///< By journal entry; each runs once.
    };

    static void Describe(Engine::Schema<Probe>& schema);

    static void On(const std::string& entry, std::function<void(Engine::Object&)> action);
    /// The entries since the last call, joined by blanks.
    static std::string TakeJournal();

    void Note(const std::string& step);

    int number = 0;
    Engine::Handle<Engine::Object> object;
    Engine::Handle<Probe> other;
    Engine::Asset<Engine::Template> source;
    Engine::Signal<> plainEvent;
    Engine::Signal<const std::string&> textEvent;

private:
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnUpdate() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnQuit() override { Note("Quit"); }
    void OnFocusChanged(bool hasFocus) override { Note(hasFocus ? "Focus" : "Blur"); }
};

} // namespace Tests
