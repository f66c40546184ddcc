// The parts of the art kit and the shared output settings.
#pragma once

#include "Draw.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

namespace art {

struct Output {
    std::filesystem::path resources;  // the resources/ root the game reads
    std::filesystem::path sheets;     // where the UI kit's contact sheet goes (docs/)
    std::filesystem::path preview;    // where the other contact sheets go; none when empty

    // Saves an image under its game path (no extension) and returns that game path.
    std::string Save(Image& img, const std::string& gamePath) const;
    std::filesystem::path File(const std::string& gamePath) const { return resources / (gamePath + ".png"); }
};

// One marble look, selected by the sphere's texture id.
struct BallLook {
    int textureId;
    const char* name;
    uint32_t body;
    const char* symbol;  // colour-blind aid drawn into the surface ("" for none)
};
const BallLook* BallLooks(int& count);

// Each part draws its sprites and fills its section of the tables.
void MakeBalls(const Output& out, nlohmann::ordered_json& ballLooks);
void MakeMarks(const Output& out, nlohmann::ordered_json& ballLooks);
void MakeParticles(const Output& out, nlohmann::ordered_json& ballLooks);
void MakePieces(const Output& out, nlohmann::ordered_json& pieces);
void MakeScenery(const Output& out, nlohmann::ordered_json& scenery);
void MakeShooter(const Output& out, nlohmann::ordered_json& shooter);
void MakeUi(const Output& out, nlohmann::ordered_json& slices);
void MakeShop(const Output& out, nlohmann::ordered_json& slices);
// The boosters' effect sprites, under Sprites/Boosters/.
void MakeBoosters(const Output& out);
void MakeContactSheets(const Output& out);
// The tutorial overlays' sprites, saved through the UI kit's sliced and simple tables.
using SaveSlicedFn = std::function<std::string(Image&, const std::string&, int, int, int, int)>;
using SaveSimpleFn = std::function<std::string(Image&, const std::string&)>;
void MakeTutorialUi(const Output& out, const SaveSlicedFn& saveSliced, const SaveSimpleFn& saveSimple);
// The level's goal, ingredient and results pictures.
void MakeLevelUi(const SaveSimpleFn& saveSimple);

// Draws a marble mark by name into a 128 x 128 square (for icons that reuse them).
void DrawMark(cairo_t* cr, const std::string& name);
// Draws a marble of a look into a 128 x 128 square.
void DrawBall(cairo_t* cr, int textureId);
// The kit's coin and heart icons, into a 128 x 128 square.
void DrawCoinIcon(cairo_t* cr);
void DrawLifeIcon(cairo_t* cr);

void WriteJson(const std::filesystem::path& file, const nlohmann::ordered_json& j);

}  // namespace art
