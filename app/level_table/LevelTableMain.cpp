// tansy-level-table [--seeds N] [--aim-error DEG] [--reaction S] [--resources DIR] [--header] [--verbose] LEVEL...:
// plays each level headless with the scripted player for seeds 1..N and prints one row of the level table (docs/levels.md) per level: its type, paths,
// colours, speed and specials, and the share of seeds won with the mean shots of a won round.
// --aim-error and --reaction give the player a person's aim (the spread of a shot's angle in degrees, the
// seconds it looks before each shot; both 0 by default: the exact aim). --resources reads the levels and
// paths from another resources folder (a copy with a variant to try) instead of the one next to the sources.
// --verbose prints each round's line on standard error ("round: level N seed S attempt 1: ...", the line
// `tansy --autoplay` prints for the same round). tools/level-table runs it over the levels in parallel and
// writes the table.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameRegistration.h"
#include "chain/GameData.h"
#include "chain/LevelElements.h"
#include "chain/PathGeometry.h"
#include "chain/WLevel.h"
#include "chain/WMain.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "tests/support/ScriptedPlayer.h"

namespace {

// Game seconds a round may last before it counts as not won (as the level test allows).
constexpr float kMaxSeconds = 600;

// A person's aim: the spread of a shot's angle and the pause before each shot.
struct Aim {
    float errorDegrees = 0;
    float reactionSeconds = 0;
};

std::string TypeName(const WLevel& level) {
    switch (level.levelType) {
        case LevelType::DESTROY_ALL: return "clear all";
        case LevelType::TIMED: return "timed " + std::to_string(static_cast<int>(level.timeToCompleteLevel)) + " s";
        case LevelType::COLLECT: return "collect";
        case LevelType::ZOZIDIR: return "boss";
        case LevelType::DRAGONFLY: return "dragonfly";
        case LevelType::NONE: break;
    }
    return "none";
}

// "2" or "1, crossing": the path file's paths, and whether one passes under itself.
std::string PathsText(const LevelElements& elements) {
    bool crossing = false;
    for (const BallPath& path : elements.paths) {
        std::vector<int> crosses, backward;
        Tansy::LevelInit::PathGeometry::CalculatePathCrosses(Tansy::LevelInit::PathGeometry::SamplePath(path), 320,
                                                             crosses, backward);
        crossing = crossing || !backward.empty();
    }
    return std::to_string(elements.paths.size()) + (crossing ? ", crossing" : "") +
           (elements.shooterPositions.size() > 1 ? ", " + std::to_string(elements.shooterPositions.size()) + " spots"
                                                 : "");
}

std::string IngredientName(WBallType kind) {
    std::string name = engine::EnumToString(kind);
    for (const char* prefix : {"ball_detachable_", "ball_crackable_"})
        if (name.rfind(prefix, 0) == 0) return name.substr(std::string(prefix).size());
    return name;
}

// The plain colours the feed draws from; typeOfballs also names skulls and mines where they may come.
size_t ColourCount(const WLevel& level) {
    size_t n = 0;
    for (WBallType kind : level.typeOfballs)
        if (engine::ToUnderlying(kind) >= engine::ToUnderlying(WBallType::red) &&
            engine::ToUnderlying(kind) <= engine::ToUnderlying(WBallType::orange))
            ++n;
    return n;
}

std::string SpecialsText(const WLevel& level) {
    std::vector<std::string> parts;
    auto add = [&](bool on, const std::string& text) {
        if (on) parts.push_back(text);
    };
    add(level.levelType == LevelType::ZOZIDIR, "boss " + std::to_string(level.zozidirHealth.size()) + " stands");
    add(level.skullAverageShow > 0, "skulls");
    add(level.mineAverageShow > 0, "mines");
    add(level.SnowBallHoleAverage > 0, "snow hole");
    add(level.GummyHoleAverage > 0, "gummy hole");
    add(level.gummyAverageShow > 0, "gummy balls");
    add(level.candyWrapPercent > 0, "wraps");
    add(level.pearlAverageShow > 0, "pearls");
    add(level.gemCount > 0, "gems");
    add(level.stoneCount > 0, "stones");
    add(level.lavaCount > 0, "lava");
    add(level.ingredientCount > 0,
        std::to_string(level.ingredientCount) + " " + IngredientName(level.ingredientType));
    if (parts.empty()) return "–";
    std::string text;
    for (auto& p : parts) text += (text.empty() ? "" : ", ") + p;
    return text;
}

int Usage(int code) {
    std::fprintf(code ? stderr : stdout,
                 "usage: tansy-level-table [--seeds N] [--aim-error DEG] [--reaction S] [--resources DIR] [--header]\n"
                 "                         [--verbose] LEVEL...\n"
                 "  --seeds N          play seeds 1..N of each level (default 20)\n"
                 "  --aim-error DEG    the spread of a shot's angle in degrees (default 0: the exact aim)\n"
                 "  --reaction S       the seconds at least between two shots (default 0)\n"
                 "  --resources DIR    read the levels and paths from DIR (default: the resources next to the\n"
                 "                     sources), to try a variant in a copy\n"
                 "  --header           print the table's header first\n"
                 "  --verbose          print each round's result on standard error\n");
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = 20;
    bool header = false;
    bool verbose = false;
    Aim aim;
    std::vector<int> levels;
    // A setting's number: finite and not below 0.
    auto number = [](const char* text, float& out) {
        char* end = nullptr;
        const float v = std::strtof(text, &end);
        if (!*text || *end || !std::isfinite(v) || v < 0) return false;
        out = v;
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-h" || a == "--help") return Usage(0);
        if (a == "--header") {
            header = true;
        } else if (a == "--verbose") {
            verbose = true;
        } else if (a == "--aim-error" && i + 1 < argc) {
            if (!number(argv[++i], aim.errorDegrees)) return Usage(2);
        } else if (a == "--reaction" && i + 1 < argc) {
            if (!number(argv[++i], aim.reactionSeconds)) return Usage(2);
        } else if (a == "--resources" && i + 1 < argc) {
            std::error_code ec;
            if (!std::filesystem::is_directory(std::filesystem::path(argv[i + 1]) / "Game" / "LevelsJSON", ec)) {
                std::fprintf(stderr, "tansy-level-table: \"%s\" is no resources folder (it has no Game/LevelsJSON)\n",
                             argv[i + 1]);
                return 2;
            }
            engine::Paths::SetResourcesRoot(argv[++i]);
        } else if (a == "--seeds" && i + 1 < argc) {
            seeds = std::atoi(argv[++i]);
            if (seeds < 1) return Usage(2);
        } else {
            char* end = nullptr;
            const long n = std::strtol(a.c_str(), &end, 10);
            if (a.empty() || *end || n < 1) return Usage(2);
            levels.push_back(static_cast<int>(n));
        }
    }
    if (!header && levels.empty()) return Usage(2);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // Rounds start from an empty player record, never from the player's own save.
    const auto dataDir = std::filesystem::temp_directory_path() / ("tansy-level-table-" + std::to_string(getpid()));
    engine::Paths::SetDataDir(dataDir.string());
    Tansy::App::RegisterGameComponents();
    if (header) {
        std::printf("| Level | Type | Paths | Colours | Speed | Specials | Won | Shots per win |\n");
        std::printf("|---:|---|---|---:|---:|---|---:|---:|\n");
    }
    int failures = 0;
    for (int index : levels) {
        auto level = WLevel::LoadLevel(index);
        LevelElements elements;
        auto json = level ? engine::Resources::LoadJson(LevelElements::ResourcePath(level->pathIndex)) : nullptr;
        if (!level || !json || !engine::FromJson(*json, elements)) {
            std::fprintf(stderr, "level %d: the level or its path file cannot be read\n", index);
            ++failures;
            continue;
        }
        int won = 0;
        long shots = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            const tansy::test::RoundResult round = tansy::test::PlayFreshRound(
                {index, static_cast<uint32_t>(seed), aim.errorDegrees, aim.reactionSeconds, kMaxSeconds});
            if (!round.built) {
                std::fprintf(stderr, "level %d: cannot be built\n", index);
                ++failures;
                break;
            }
            // The round's line, as `tansy --autoplay --seed S` prints the same round.
            if (verbose) std::fprintf(stderr, "%s\n", tansy::test::RoundLine(index, static_cast<uint64_t>(seed), 1, round).c_str());
            if (round.won) {
                ++won;
                shots += round.shots;
            }
        }
        char share[32], perWin[32];
        std::snprintf(share, sizeof share, "%d%%", won * 100 / seeds);
        if (won)
            std::snprintf(perWin, sizeof perWin, "%.0f", static_cast<double>(shots) / won);
        else
            std::snprintf(perWin, sizeof perWin, "–");
        std::printf("| %d%s | %s | %s | %zu | %d | %s | %s | %s |\n", index, level->hardLevel ? " (hard)" : "",
                    TypeName(*level).c_str(), PathsText(elements).c_str(), ColourCount(*level),
                    level->speedOfBallInPath, SpecialsText(*level).c_str(), share, perWin);
        std::fflush(stdout);
    }
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    return failures ? 1 : 0;
}
