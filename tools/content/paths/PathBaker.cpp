// Bakes the designers' path shapes (designs.json) into the game's path files,
// resources/Game/PathsJSON/extractedpath<N>.json, and checks each against the path rules.
//
//   tansy_paths [--check] [designs.json] [output folder]

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "PathRules.h"
#include "Shapes.h"
#include "engine/core/Json.h"

using namespace Tansy::Content;
using Json = nlohmann::ordered_json;

namespace {

// Rounds to a tenth of a pixel: 683.27 scales to 6832.7, rounds to 6833 and is stored as 683.3.
Json PointJson(Point p) {
    Json j = Json::object();
    j["x"] = std::round(p.x * 10) / 10;
    j["y"] = std::round(p.y * 10) / 10;
    return j;
}

// A design without the key still gets an empty array, so each baked file carries all three spot
// lists. Entries are [x, y], and at() throws on a shorter one.
Json Spots(const Json& design, const char* key) {
    Json out = Json::array();
    if (design.contains(key))
        for (const auto& p : design[key]) out.push_back(PointJson({p.at(0).get<double>(), p.at(1).get<double>()}));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    bool checkOnly = false;
    std::vector<std::string> args;
    // The other arguments are taken by position, so --check may stand before, between or after the
    // two paths.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--check") checkOnly = true;
        else args.push_back(a);
    }
    std::filesystem::path source = TANSY_SOURCE_DIR;
    std::filesystem::path designsFile = args.size() > 0 ? std::filesystem::path(args[0]) : source / "tools/content/paths/designs.json";
    std::filesystem::path outDir = args.size() > 1 ? std::filesystem::path(args[1]) : source / "resources/Game/PathsJSON";

    std::ifstream in(designsFile);
    if (!in) {
        std::fprintf(stderr, "tansy_paths: cannot read %s\n", designsFile.c_str());
        return 2;
    }
    Json designs;
    try {
        designs = Json::parse(in);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tansy_paths: %s does not parse: %s\n", designsFile.c_str(), e.what());
        return 2;
    }

    int failures = 0;
    std::filesystem::create_directories(outDir);
    for (const auto& design : designs.at("files")) {
        int index = design.at("index").get<int>();
        std::string name = "extractedpath" + std::to_string(index);
        Json file = Json::object();
        file["paths"] = Json::array();
        // A shape that cannot be built fails only its own file: the exception is reported and
        // counted, and the loop goes on to the next design.
        try {
            for (const auto& shape : design.at("paths")) {
                Json points = Json::array();
                // BuildShape gives the anchors and WithHandles sets curve handles between them, so
                // n anchors become 3n - 2 points.
                for (Point p : WithHandles(BuildShape(shape))) points.push_back(PointJson(p));
                file["paths"].push_back(Json{{"points", points}});
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
            ++failures;
            continue;
        }
        file["shooterPositions"] = Spots(design, "shooterPositions");
        file["flowerCoordinates"] = Spots(design, "flowerCoordinates");
        file["zozidirCoordinates"] = Spots(design, "zozidirCoordinates");

        LevelElements elements;
        std::string error;
        // The checks use the structure read back from this JSON, so they judge the rounded
        // coordinates that would be written, not the exact ones from the shape code.
        if (!engine::FromJson(file, elements, &error)) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
            ++failures;
            continue;
        }
        for (size_t i = 0; i < elements.paths.size(); ++i) {
            auto r = MeasurePath(elements.paths[i]);
            // Samples lie 0.1 px apart and a marble is 64 px across, so one ball takes 640
            // samples: 6400 samples print as 10.0 balls.
            std::printf("%s path %zu: %zu anchors, %zu samples (%.1f balls), %zu crossings\n", name.c_str(), i + 1,
                        r.anchors, r.samples, r.samples / 640.0, r.crossesBackward.size());
        }
        auto problems = CheckPathFile(elements, name);
        for (auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
        if (!problems.empty()) {
            ++failures;
            continue;
        }
        // Reached only when no problem was found, so a failing design leaves a file already in the
        // output folder as it was.
        if (!checkOnly) std::ofstream(outDir / (name + ".json")) << file.dump(1) << "\n";
    }
    if (failures) std::fprintf(stderr, "tansy_paths: %d path file(s) failed\n", failures);
    return failures ? 1 : 0;
}
