/*
 * Runs the baker from the command line: it reads the options, puts all recipes through a Bakery,
 * prints the failures and, if asked, draws a baked episode. Failed jobs and exceptions both end in
 * status 1.
 */
#include "Baker/Core/Bakery.h"
#include "Baker/Episodes/BakedEpisode.h"
#include "Baker/Recipes.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    const Baker::Path program = std::filesystem::canonical("/proc/self/exe");
    Baker::BakeOptions options;
    options.source = "content";
    // Found from the program's place, so /x/bin/bake writes to /x/share/tuckaway, while the source
    // is relative to the working directory. Both are set before the options are declared, so that
    // the help can show them as defaults.
    options.output = program.parent_path().parent_path() / "share/tuckaway";

    CLI::App command{"Bakes Tuckaway's content folder from its sources."};
    command.add_option("--source", options.source, "The sources")->capture_default_str();
    command.add_option("--output", options.output, "The content folder")->capture_default_str();
    command.add_option("--only", options.only, "Run only the jobs whose names start like this, such as atlases/UI");
    command.add_option("--jobs", options.threads, "Threads to use")->check(CLI::PositiveNumber);
    std::string episode;
    std::vector<double> view;
    bool marks = false;
    CLI::Option* preview = command.add_option("--preview", episode, "Afterwards, draw this episode into EPISODE.png");
    command.add_option("--view", view, "Draw one screen around this place of the plan")->expected(2)->needs(preview);
    command.add_flag("--marks", marks, "Ring the hidden objects, and add a grid of 4 units")->needs(preview);
    // Returns from main after a help request or a bad option, before anything is baked.
    CLI11_PARSE(command, argc, argv);

    try {
        // Hashes the program itself, so a changed baker makes each earlier result out of date.
        options.version = Baker::Fingerprint(Baker::ReadFile(program));
        const Baker::BakeResult result = Baker::Bakery{options, std::cout}.Bake(Baker::AllRecipes());
        for (const std::string& failure : result.failures)
            std::cerr << "error: " << failure << '\n';
        if (!episode.empty()) {
            // The view holds either no numbers or two, as the option expects a pair.
            const Baker::Box area = view.empty() ? Baker::WholeMap : Baker::ScreenAround({view[0], view[1]});
            Baker::BakedEpisode{options.output, episode}.WritePreview(episode + ".png", area, marks);
        }
        return result.failures.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
