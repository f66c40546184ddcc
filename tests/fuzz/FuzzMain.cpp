// One libFuzzer target; TANSY_FUZZ_TARGET names its entry in FuzzEntries.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/fuzz/FuzzEntries.h"

namespace {
const tansy::fuzz::Target* g_target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_target = tansy::fuzz::FindTarget(TANSY_FUZZ_TARGET);
    if (!g_target) {
        std::fprintf(stderr, "no fuzz entry named %s\n", TANSY_FUZZ_TARGET);
        std::abort();
    }
    tansy::fuzz::Boot();
    // The fuzz script asks for the seeds no shipped file holds by naming a folder to write them to.
    if (const char* dir = std::getenv("TANSY_FUZZ_SEED_DIR"); dir && g_target->builtInSeeds) {
        int n = 0;
        for (const auto& seed : g_target->builtInSeeds())
            std::ofstream(std::string(dir) + "/builtin-" + std::to_string(n++)) << seed;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_target->run({reinterpret_cast<const char*>(data), size});
    tansy::fuzz::AfterEachInput();
    return 0;
}
