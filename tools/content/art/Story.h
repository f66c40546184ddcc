// The story's pictures and the cookbook's art, both drawn after the home map and the characters: the
// story pictures are composed from the written map pieces with the characters posed in front of them.
#pragma once

#include "Characters.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace art::story {

// A character standing in a picture: posed by a frame of one of its clips, then adjusted.
struct Actor {
    const char* name;  // the CharacterType member name
    std::string clip;
    int frame = 0;
    double x = 0, y = 0;  // where the feet stand on the map
    double degrees = 0;   // facing, 0 towards the camera
    std::function<void(chars::Pose&)> adjust;
    double scale = 1;
    double lie = 0;  // turned onto its back by this angle (radians), for sleepers
};

// A picture of the map: where it looks and how close, which furniture versions stand, the time of day,
// who is in it and what else is drawn. Props are drawn in world units (y up) before and after the actors;
// the overlay in picture pixels after the time of day's tint.
struct Scene {
    double cx = 0, cy = 0;  // the world point at the picture's centre
    double ppu = 300;       // picture pixels per world unit
    std::function<int(int)> versions = home::Worn;
    int time = 0;  // Day 0, Evening 1, Night 2
    std::vector<Actor> actors;
    std::function<void(cairo_t*)> behind, front;
    std::function<void(cairo_t*, double w, double h)> overlay;
    double blur = 0;  // softens the map behind the actors (pixels)
    // Parts of the map drawn with other versions: a vertical band [x0, x1) in world units.
    struct Band {
        double x0, x1;
        std::function<int(int)> versions;
    };
    std::vector<Band> bands;
};

// Renders a scene into a new picture of w x h pixels.
std::unique_ptr<Image> Render(const Output& out, const nlohmann::json& map, const Scene& scene, int w, int h);
// The picture-pixel position of a world point in a scene of that size.
std::pair<double, double> OnPicture(const Scene& scene, int w, int h, double x, double y);

// The story's pictures: the nine visuals, the chapter pictures, the new-area pictures, the subtask icons
// and the cutscene stills, with their table Sprites/Story/Story.json.
void MakeStory(const Output& out);
// The story pictures' contact sheet, read back from the written files.
void MakeStorySheet(const Output& out);

}  // namespace art::story

namespace art::cookbook {

// The cakes, ingredient icons, oven, collection badges and shop window, with Sprites/Cookbook/Cookbook.json.
void MakeCookbook(const Output& out);
void MakeCookbookSheet(const Output& out);

}  // namespace art::cookbook
