#pragma once
// The parsers the game reads outside data with, each as one entry that takes arbitrary bytes. The
// fuzz targets (FuzzMain.cpp) call them under libFuzzer; the normal tests run the kept crashers under
// tests/fuzz/regressions/<target>/ through the same entries.

#include <string>
#include <string_view>
#include <vector>

namespace tansy::fuzz {

struct Target {
    const char* name;
    void (*run)(std::string_view input);
    // Folders under resources/ whose files (with these extensions) seed the corpus.
    std::vector<std::string> seedFolders;
    std::vector<std::string> seedExtensions;
    // Seeds no shipped file holds (the save records, which only players' stores have), or null.
    std::vector<std::string> (*builtInSeeds)() = nullptr;
};

// Boots the engine headless once, over the shipped resources and a private data folder.
void Boot();
// Forgets what one input left in the engine's caches.
void AfterEachInput();

const std::vector<Target>& Targets();
const Target* FindTarget(std::string_view name);

}  // namespace tansy::fuzz
