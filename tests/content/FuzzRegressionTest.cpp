// Inputs that once crashed or exhausted a parser under the fuzzer, replayed through the same entries.
// Each must now be refused or read without harm; the sanitizers of the dev build catch the rest.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/fuzz/FuzzEntries.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

class FuzzRegression : public tansy::test::EngineFixture {};

TEST_F(FuzzRegression, KeptCrashersRunCleanThroughTheirEntries) {
    const fs::path root = fs::path(TANSY_TEST_DATA).parent_path() / "fuzz" / "regressions";
    size_t replayed = 0;
    for (const auto& target : tansy::fuzz::Targets()) {
        const fs::path folder = root / target.name;
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            SCOPED_TRACE(entry.path().string());
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            target.run(bytes.str());
            tansy::fuzz::AfterEachInput();
            ++replayed;
        }
    }
    // Every target name in the folder is known, so a renamed target cannot silently skip its cases.
    for (const auto& entry : fs::directory_iterator(root)) {
        if (entry.is_directory()) {
            EXPECT_NE(tansy::fuzz::FindTarget(entry.path().filename().string()), nullptr);
        }
    }
    EXPECT_GT(replayed, 0u);
}

}  // namespace
