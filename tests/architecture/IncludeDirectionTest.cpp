// Every #include of the source tree against the folder order of the architecture: folders depend
// downwards only, a seam a folder declares is never bypassed by including the class behind it, and story
// code reaches the map through home/HomeApi.h alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// engine <- foundation <- chain, shooter, level_flow, services, home <- story <- cookbook <- tools. Folders
// of one rank call each other both ways; app, tests and bench stand above everything.
const std::map<std::string, int> kRank = {
    {"engine", 0},   {"foundation", 1}, {"chain", 2}, {"shooter", 2},  {"level_flow", 2}, {"services", 2},
    {"home", 2},     {"story", 3},      {"cookbook", 4}, {"tools", 5}, {"app", 9},        {"tests", 9},
    {"bench", 9},
};

struct SourceFile {
    std::string path;  // relative to the source root, with '/'
    std::string text;
};

// A path without '/' comes back whole, because find gives npos and substr then takes everything:
// "Log.h" stays "Log.h". That is no key of kRank, so CheckIncludes skips such an include.
std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

struct Include {
    std::string target;
    // Counted from 1, so a reported place can be opened directly in an editor.
    int line;
};

// Works line by line with a pattern anchored at the line start, so an include behind "//" does not
// match, and neither does one in angle brackets. The quoted target is kept exactly as written.
std::vector<Include> IncludesOf(const std::string& text) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> out;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        std::smatch m;
        if (std::regex_search(line, m, include)) out.push_back({m[1], n});
    }
    return out;
}

// Interfaces a header declares: classes named I<Capital> with a pure virtual operation.
std::set<std::string> InterfacesDeclaredIn(const std::string& text) {
    // The brace must follow the name directly. "class IShooter {" counts as a declaration, while
    // the forward declaration "class IShooter;" and a class with a base list do not.
    static const std::regex decl(R"(\bclass\s+(I[A-Z]\w*)\s*\{)");
    std::set<std::string> out;
    // This looks at the whole text, not at one class: a single "= 0;" anywhere lets every matching
    // class name in the header count as an interface.
    if (text.find("= 0;") == std::string::npos) return out;
    for (std::sregex_iterator it(text.begin(), text.end(), decl), end; it != end; ++it) out.insert((*it)[1]);
    return out;
}

// Interfaces a header's classes implement.
std::set<std::string> InterfacesImplementedIn(const std::string& text) {
    // The name must follow "public" directly, so from "public engine::Component, public IShooter"
    // just IShooter is taken.
    static const std::regex base(R"(\bpublic\s+(I[A-Z]\w*)\b)");
    std::set<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), base), end; it != end; ++it) out.insert((*it)[1]);
    return out;
}

// Works in two passes. The first collects from the headers who declares and who implements each
// interface, the second judges the includes; with one pass the result would depend on the order of
// the files. Returns one line of text per broken rule, and an empty list when there is none.
std::vector<std::string> CheckIncludes(const std::vector<SourceFile>& files) {
    std::vector<std::string> problems;
    std::map<std::string, std::string> interfaceFolder;           // interface -> folder that declares it
    std::map<std::string, std::set<std::string>> implementedBy;   // header -> interfaces its classes implement
    for (auto& f : files) {
        // The length test comes first because size() - 2 is unsigned: for a one-character path it
        // would wrap around and substr would throw.
        if (f.path.size() < 2 || f.path.substr(f.path.size() - 2) != ".h") continue;
        for (auto& name : InterfacesDeclaredIn(f.text)) interfaceFolder[name] = TopFolder(f.path);
        implementedBy[f.path] = InterfacesImplementedIn(f.text);
    }
    for (auto& f : files) {
        const std::string from = TopFolder(f.path);
        auto fromRank = kRank.find(from);
        if (fromRank == kRank.end()) continue;
        for (auto& inc : IncludesOf(f.text)) {
            const std::string where = f.path + ":" + std::to_string(inc.line) + ": \"" + inc.target + "\"";
            const std::string to = TopFolder(inc.target);
            auto toRank = kRank.find(to);
            if (toRank == kRank.end()) continue;  // a header next to the file, or a library's
            // Equal ranks pass. chain (2) may include level_flow (2), but engine (0) including
            // foundation (1) is reported, and the continue keeps the same include from being
            // reported again below.
            if (toRank->second > fromRank->second) {
                problems.push_back(where + ": " + from + "/ may not depend on " + to + "/");
                continue;
            }
            if (from == "story" && to == "home" && inc.target != "home/HomeApi.h")
                problems.push_back(where + ": story/ reaches the map through home/HomeApi.h only");
            // A folder may include its own implementations, so the seam rule below concerns
            // includes across folders.
            if (to == from) continue;
            // Looked up by the include text itself, so it matches when the include is written from
            // the source root, as the keys are.
            auto impl = implementedBy.find(inc.target);
            if (impl == implementedBy.end()) continue;
            for (auto& name : impl->second) {
                auto declared = interfaceFolder.find(name);
                // The seam binds the folder that declares it. With IShooter declared in chain/,
                // including shooter/WShooter.h is reported for a file of chain/ and accepted for
                // one of level_flow/.
                if (declared != interfaceFolder.end() && declared->second == from)
                    problems.push_back(where + ": goes past " + from + "/'s own seam " + name +
                                       " to the class behind it");
            }
        }
    }
    return problems;
}

std::vector<SourceFile> ReadTree(const fs::path& root) {
    std::vector<SourceFile> files;
    for (auto& [folder, rank] : kRank) {
        (void)rank;
        // A ranked folder may be absent from the tree; without this test the directory iterator
        // would throw on it.
        if (!fs::exists(root / folder)) continue;
        for (auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // generic_string gives '/' on every platform, which TopFolder and the comparison with
            // include targets depend on.
            files.push_back({fs::relative(entry.path(), root).generic_string(), text.str()});
        }
    }
    return files;
}

TEST(IncludeDirection, TheRulesCatchEachKindOfWrongInclude) {
    const std::string seam = "class IShooter {\npublic:\n    virtual void Fire() = 0;\n};\n";
    const std::string impl = "class WShooter : public engine::Component, public IShooter {};\n";
    struct Case {
        std::string file, include;
        bool wrong;
    } cases[] = {
        {"chain/WMain.cpp", "engine/core/Log.h", false},
        {"chain/WMain.cpp", "level_flow/WEndLevel.h", false},  // same rank
        {"engine/core/Engine.cpp", "foundation/debug/CustomDebug.h", true},
        {"foundation/popups/Popup.cpp", "chain/WMain.h", true},
        {"cookbook/Oven.cpp", "tools/level_editor/LevelEditor.h", true},
        {"chain/WMain.cpp", "shooter/WShooter.h", true},       // past chain's own seam
        {"level_flow/WHUD.cpp", "shooter/WShooter.h", false},  // not level_flow's seam
        {"story/actions/map/ActionUnlockArea.cpp", "home/HomeApi.h", false},
        {"story/actions/map/ActionUnlockArea.cpp", "home/areas/AreaManager.h", true},
        {"tests/chain/ShotTest.cpp", "tools/level_editor/LevelEditor.h", false},
    };
    for (auto& c : cases) {
        // The seam and its implementation are present in each case and contain no includes
        // themselves, so a reported problem can come from the case's own file alone.
        std::vector<SourceFile> files = {{"chain/WLevelServices.h", seam},
                                         {"shooter/WShooter.h", impl},
                                         {c.file, "#include \"" + c.include + "\"\n"}};
        EXPECT_EQ(!CheckIncludes(files).empty(), c.wrong) << c.file << " -> " << c.include;
    }
}

TEST(IncludeDirection, EveryIncludeOfTheTreeFollowsTheFolderOrder) {
    auto files = ReadTree(TANSY_SOURCE_DIR);
    // Guards against a wrong root: with no files read there would be no problems either, and the
    // test would pass without checking anything.
    ASSERT_GT(files.size(), 100u);
    std::string report;
    // Gathers the problems into one message, so a single run lists every wrong include.
    for (auto& p : CheckIncludes(files)) report += p + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
