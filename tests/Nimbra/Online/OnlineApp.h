#pragma once

#include "Engine/Async/Task.h"
#include "Services/EventValues.h"
#include "Support/TestApp.h"

namespace Tests {

/// One line of an analytics file.
struct ReportedEvent {
    std::string name;
    Services::EventValues values;
    std::string userId;
};

/// The online managers and the common screens, on the local services.
class OnlineApp {
public:
    struct Setup {
        /// Provides the services that the test plays itself.
        std::function<void()> script;
        /// Adds the dress-up game, with its entry button at "Windows/DressUp".
        bool dressUp = false;
        bool debug = false;
    };

    OnlineApp() : OnlineApp(Setup{}) {}
    explicit OnlineApp(const Setup& setup);

    TestApp* operator->() { return &app; }
    const TestApp* operator->() const { return &app; }

    /// Runs until the start-up is over and the advertisements have had their answers.
    void Settle() { app.RunFrames(12); }
    /// Clicks, and waits for whatever slides or pops up.
    void Click(std::string_view path);
    static bool Shows(std::string_view path) { return TestApp::Shows(path); }

    /// Gives the task's value, or throws its error.
    template <class T>
    T Await(const Engine::Task<T>& task) {
        if (!app.WaitUntil([&] { return task.IsDone(); }))
            throw std::runtime_error("No answer came.");
        return task.Result();
    }

    std::vector<ReportedEvent> Events(const std::string& file = "attribution.jsonl") const;
    /// The names of the events of one advertisement format, oldest first.
    std::vector<std::string> AdEvents(const std::string& format) const;

    const TemporaryFolder pictures;

private:
    TestApp app;
};

} // namespace Tests
