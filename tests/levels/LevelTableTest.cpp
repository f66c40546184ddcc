// The level table in docs/levels.md, which tools/level-table measures in the optimised build: it lists
// every shipped level as its file stands, and its curve rises (the last ten levels are won far less often
// than the first ten, and no level outside the planned hard ones dips far below its neighbours).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "chain/WLevel.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr int kShippedLevels = 80;
// Win-share points the last ten levels lie below the first ten at least, as the table's person-like player
// measures them.
constexpr double kCurveDrop = 20;
// Points a level that is not a planned hard one may lie below the mean of its neighbours (two each side,
// the hard ones left out).
constexpr double kLargestDip = 50;

struct Row {
    int level = 0;
    bool hard = false;
    std::string type;
    int colours = 0;
    int speed = 0;
    int wonPercent = 0;
};

std::vector<Row> ParseTable(const std::string& text) {
    static const std::regex row(
        R"(^\| (\d+)( \(hard\))? \| ([a-z ]+?)(?: \d+ s)? \| [^|]* \| (\d+) \| (\d+) \| [^|]* \| (\d+)% \| [^|]* \|$)");
    std::vector<Row> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_match(line, m, row))
            rows.push_back({std::stoi(m[1]), m[2].matched, m[3], std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[6])});
    }
    return rows;
}

double MeanWon(const std::vector<Row>& rows, int first, int last) {
    double sum = 0;
    int n = 0;
    for (auto& r : rows)
        if (r.level >= first && r.level <= last) sum += r.wonPercent, ++n;
    return n ? sum / n : 0;
}

// What is wrong with the curve of a table ordered by level, one message a fault.
std::vector<std::string> CurveFaults(const std::vector<Row>& rows) {
    std::vector<std::string> faults;
    const double first = MeanWon(rows, 1, 10), last = MeanWon(rows, 71, 80);
    if (last > first - kCurveDrop)
        faults.push_back("levels 71-80 are won " + std::to_string(last) + "% of the time, levels 1-10 " +
                         std::to_string(first) + "%: the curve does not rise");
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].hard) continue;
        double sum = 0;
        int n = 0;
        for (size_t j = i >= 2 ? i - 2 : 0; j <= std::min(rows.size() - 1, i + 2); ++j)
            if (j != i && !rows[j].hard) sum += rows[j].wonPercent, ++n;
        if (n && rows[i].wonPercent < sum / n - kLargestDip)
            faults.push_back("level " + std::to_string(rows[i].level) + " is won " +
                             std::to_string(rows[i].wonPercent) + "% of the time, its neighbours " +
                             std::to_string(sum / n) + "%");
    }
    return faults;
}

std::string TypeWord(LevelType type) {
    switch (type) {
        case LevelType::DESTROY_ALL: return "clear all";
        case LevelType::TIMED: return "timed";
        case LevelType::COLLECT: return "collect";
        case LevelType::ZOZIDIR: return "boss";
        default: return "other";
    }
}

int ColourCount(const WLevel& level) {
    return static_cast<int>(std::count_if(level.typeOfballs.begin(), level.typeOfballs.end(), [](WBallType k) {
        return k >= WBallType::red && k <= WBallType::orange;
    }));
}

std::string Table(const std::vector<std::pair<int, int>>& wonByLevel, int hardLevel = 0) {
    std::string text = "| Level | Type | Paths | Colours | Speed | Specials | Won | Shots per win |\n";
    for (auto [level, won] : wonByLevel)
        text += "| " + std::to_string(level) + (level == hardLevel ? " (hard)" : "") +
                " | clear all | 1 | 4 | 15 | – | " + std::to_string(won) + "% | 100 |\n";
    return text;
}

class LevelTable : public tansy::test::EngineFixture {};

TEST_F(LevelTable, ListsEveryShippedLevelAsItsFileStands) {
    std::ifstream in(std::string(TANSY_SOURCE_DIR) + "/docs/levels.md");
    ASSERT_TRUE(in) << "docs/levels.md is missing: run tools/level-table";
    std::stringstream text;
    text << in.rdbuf();
    const auto rows = ParseTable(text.str());
    ASSERT_EQ(rows.size(), static_cast<size_t>(kShippedLevels)) << "run tools/level-table";
    for (int i = 0; i < kShippedLevels; ++i) {
        const Row& row = rows[i];
        ASSERT_EQ(row.level, i + 1);
        auto level = WLevel::LoadLevel(row.level);
        ASSERT_TRUE(level) << "level " << row.level;
        // A level edited since the table was measured: run tools/level-table again.
        EXPECT_EQ(row.type, TypeWord(level->levelType)) << "level " << row.level;
        EXPECT_EQ(row.hard, level->hardLevel) << "level " << row.level;
        EXPECT_EQ(row.colours, ColourCount(*level)) << "level " << row.level;
        EXPECT_EQ(row.speed, level->speedOfBallInPath) << "level " << row.level;
    }
    for (auto& fault : CurveFaults(rows)) ADD_FAILURE() << fault;
}

TEST(LevelTableCurve, FindsAFlatCurveAndADipButNotAHardLevel) {
    std::vector<std::pair<int, int>> rising;
    for (int level = 1; level <= 80; ++level) rising.push_back({level, 100 - level / 2});
    EXPECT_TRUE(CurveFaults(ParseTable(Table(rising))).empty());

    auto hard = rising;
    hard[39].second = 5;  // level 40
    EXPECT_TRUE(CurveFaults(ParseTable(Table(hard, 40))).empty());
    auto dips = CurveFaults(ParseTable(Table(hard)));
    ASSERT_EQ(dips.size(), 1u);
    EXPECT_NE(dips[0].find("level 40 "), std::string::npos) << dips[0];

    std::vector<std::pair<int, int>> flat;
    for (int level = 1; level <= 80; ++level) flat.push_back({level, 80});
    auto faults = CurveFaults(ParseTable(Table(flat)));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("does not rise"), std::string::npos) << faults[0];
}

}  // namespace
