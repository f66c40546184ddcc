#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tansy::App {

struct Options {
    bool help = false;  // -h or --help: print Help() and exit
    bool headless = false;
    long long frames = 0;  // 0: run until quit
    std::string dataDir;
    std::string resources;
    std::string settings;
    std::optional<unsigned long long> seed;
    std::string scene;  // development start
    std::optional<int> level;
    std::string screenshot;
    bool autoplay = false;
};

// Parses argv; on a bad flag or value returns nullopt and sets error to a one-line message.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
// The one-line usage that follows an error.
const char* Usage();
// The usage with every flag explained and the controls, for --help.
const char* Help();

}  // namespace Tansy::App
