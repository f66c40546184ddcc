/*
 * Turns the argument list into an Options value in one left-to-right pass and holds the two texts
 * printed beside it. A flag either sets a field directly or takes the next argument through a
 * shared helper, and the first problem ends the pass with nullopt and a message that main prints
 * above Usage(). A rule that spans two flags is tested after the loop, so the order of flags does
 * not matter to it. Whether a folder, file or scene exists is not checked here.
 */
#include "app/CommandLine.h"

#include "foundation/debug/NumberText.h"

namespace Tansy::App {
const char* Usage() {
    return "usage: tansy [--headless] [--frames N] [--data-dir DIR] [--resources DIR] [--settings FILE] "
           "[--seed N] [--scene NAME [--level N]] [--screenshot FILE] [--autoplay] [--help]";
}

const char* Help() {
    return R"(usage: tansy [options]

Starts the game in a window (the start-up scene, then the map and the levels).

  --headless          no window and no sound card; every frame lasts 1/60 s and nothing waits, so two
                      runs with the same flags and seed are the same run
  --frames N          quit after N frames
  --seed N            seed of the game's random numbers (default: the clock)
  --scene NAME        start in the scene NAME instead (SceneLoadGame, SceneMap, SceneGame, or the
                      designers' level editor SceneLevelEditor)
  --level N           with --scene SceneGame: the level to play
  --screenshot FILE   write the last frame to FILE as a PNG (also headless)
  --autoplay          a scripted player plays: it taps the popups' buttons and shoots, and prints
                      "scene: NAME" at each scene change and "level N: won" or "level N: lost" at each
                      level's end (a development and testing aid)
  --data-dir DIR      where the saves, the user settings and the log live
                      (default: $XDG_DATA_HOME/tansy, or ~/.local/share/tansy)
  --resources DIR     the game's resources folder (default: the one next to the sources)
  --settings FILE     a JSON file merged over the settings
  -h, --help          print this text and exit

Controls: the left mouse button fires towards the pointer, the right button swaps the two marbles, a
click on another shooter stand moves the shooter there, Escape is the back key. Close the window to quit.
)";
}

// Expects the arguments without the program's name. Success leaves error untouched, so read it
// only after nullopt. A repeated flag overwrites the earlier value: "--frames 5 --frames 9" gives
// 9.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-h" || a == "--help") {
            // A fresh Options drops whatever was read before, and later arguments are not looked
            // at. A bad flag before --help is still reported as an error.
            Options help;
            help.help = true;
            return help;
        }
        // Steps i onto the value, so the loop's own ++i then passes it. A next argument starting
        // with "--" counts as a missing value: "--data-dir --headless" fails instead of naming a
        // folder "--headless". A single dash gets through, so "--frames -5" is refused by the
        // number check.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // Zero is refused because 0 in Options::frames already means no limit.
            if (!ParseExactNumber(v, o.frames) || o.frames <= 0) {
                error = "--frames takes a positive whole number, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--resources") {
            if (!value(o.resources)) return std::nullopt;
        } else if (a == "--settings") {
            if (!value(o.settings)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            unsigned long long s = 0;
            if (!ParseExactNumber(v, s)) {
                error = "--seed takes a whole number, not \"" + v + "\"";
                return std::nullopt;
            }
            // The optional keeps "--seed 0" apart from no seed at all, where main takes the clock.
            o.seed = s;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--level") {
            if (!value(v)) return std::nullopt;
            int n = 0;
            if (!ParseExactNumber(v, n) || n <= 0) {
                error = "--level takes a level number from 1, not \"" + v + "\"";
                return std::nullopt;
            }
            o.level = n;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else {
            error = "unknown flag \"" + a + "\"";
            return std::nullopt;
        }
    }
    // Tested after the loop so that "--level 3 --scene SceneGame" works as well as the other
    // order.
    if (o.level && o.scene.empty()) {
        error = "--level goes with --scene";
        return std::nullopt;
    }
    return o;
}

}  // namespace Tansy::App
