// tansy_art: draws the game's sprites into resources/ and writes the sprite tables.
//   tansy_art [--resources DIR] [--sheets DIR] [--preview DIR] [--only FAMILY[,FAMILY...]]
// Defaults write into the source tree (resources/ and docs/), where the files are committed. The families
// are marbles, pieces, scenery, shooter, ui, boosters, home, characters, story and cookbook; --only draws
// just those (story reads the home map and its pieces from the resources folder, so draw home first into a
// fresh one).
#include "Characters.h"
#include "Home.h"
#include "Kit.h"
#include "Story.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace art {

std::string Output::Save(Image& img, const std::string& gamePath) const {
    img.Save(File(gamePath));
    return gamePath;
}

void WriteJson(const std::filesystem::path& file, const nlohmann::ordered_json& j) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream f(file);
    f << j.dump(2) << "\n";
    if (!f) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace art

int main(int argc, char** argv) {
    art::Output out{std::filesystem::path(TANSY_SOURCE_DIR) / "resources",
                    std::filesystem::path(TANSY_SOURCE_DIR) / "docs",
                    {}};
    std::set<std::string> only;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        if (flag == "--only") {
            std::stringstream list(argv[i + 1]);
            for (std::string family; std::getline(list, family, ',');) only.insert(family);
        } else if (flag == "--resources")
            out.resources = argv[i + 1];
        else if (flag == "--sheets")
            out.sheets = argv[i + 1];
        else if (flag == "--preview")
            out.preview = argv[i + 1];
        else {
            std::cerr << "unknown option " << flag << "\n";
            return 2;
        }
    }
    auto wanted = [&](const char* family) { return only.empty() || only.count(family) > 0; };
    try {
        if (wanted("marbles")) {
            nlohmann::ordered_json looks;
            looks["about"] =
                "Marble looks by sphere texture id (\"_BallID\"), marks and layers by ball kind. "
                "Paths are game paths without extension. See tools/content/art/README.md.";
            looks["pixelsPerUnit"] = 200;
            looks["spinFrames"] = 16;
            looks["spinDegreesPerFrame"] = 11.25;
            art::MakeBalls(out, looks);
            art::MakeMarks(out, looks);
            art::MakeParticles(out, looks);
            art::WriteJson(out.resources / "Sprites/Balls/BallLooks.json", looks);
        }
        if (wanted("pieces")) {
            nlohmann::ordered_json pieces;
            art::MakePieces(out, pieces);
            art::WriteJson(out.resources / "Sprites/Pieces/Pieces.json", pieces);
        }
        if (wanted("scenery")) {
            nlohmann::ordered_json scenery;
            art::MakeScenery(out, scenery);
            art::WriteJson(out.resources / "Sprites/Scenery/Scenery.json", scenery);
        }
        if (wanted("shooter")) {
            nlohmann::ordered_json shooter;
            art::MakeShooter(out, shooter);
            art::WriteJson(out.resources / "Sprites/Shooter/Shooter.json", shooter);
        }
        if (wanted("ui")) {
            nlohmann::ordered_json slices;
            art::MakeUi(out, slices);
            art::MakeShop(out, slices);
            art::WriteJson(out.resources / "Sprites/UI/slices.json", slices);
        }
        if (wanted("boosters")) art::MakeBoosters(out);
        if (wanted("marbles") && wanted("scenery") && wanted("ui")) art::MakeContactSheets(out);
        if (wanted("home")) {
            std::vector<art::home::Slot> slots;
            art::home::MakeFurniture(out, slots);
            art::home::MakeHomeMap(out, slots);
            art::home::MakeHomeUi(out);
            art::home::MakeHomeSheets(out, slots);
        }
        if (wanted("characters")) {
            art::chars::MakeCharacters(out);
            art::chars::MakeCharacterSheets(out);
        }
        // The story's pictures are composed from the map pieces and the characters drawn above.
        if (wanted("story")) {
            art::story::MakeStory(out);
            art::story::MakeStorySheet(out);
        }
        if (wanted("cookbook")) {
            art::cookbook::MakeCookbook(out);
            art::cookbook::MakeCookbookSheet(out);
        }
        // Frees cairo's font caches so leak checkers see a clean exit.
        cairo_debug_reset_static_data();
        FcFini();
    } catch (const std::exception& e) {
        std::cerr << "tansy_art: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
