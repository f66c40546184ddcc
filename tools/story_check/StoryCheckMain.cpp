// tansy-story-check [RESOURCES_DIR]: checks the story files under the resources folder (by default the
// one next to the sources) and prints each fault; exits 1 when there is any.

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "tools/story_check/StoryCheck.h"

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::printf("usage: tansy-story-check [RESOURCES_DIR]\n");
        return argc > 2 ? 2 : 0;
    }
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    auto problems = Tansy::Tools::CheckStory(argc == 2 ? argv[1] : "");
    for (auto& p : problems) std::printf("%s\n", p.c_str());
    std::printf("%s\n", problems.empty() ? "story: no faults" : ("story: " + std::to_string(problems.size()) + " faults").c_str());
    return problems.empty() ? 0 : 1;
}
