// The six story characters: a paper-doll rig of body parts placed in 3D and drawn far to near, so one
// description of a character gives all eight directions; poses per clip frame; dialogue portraits.
#pragma once

#include "Home.h"

#include <functional>
#include <string>
#include <vector>

namespace art::chars {

constexpr double kPpu = 200;                     // like the furniture: sharp at the closest zoom
constexpr double kFrameW = 0.8, kFrameH = 1.25;  // one frame in world units
constexpr double kFeetX = 0.4, kFeetY = 0.14;    // where the feet stand in the frame

// The eight directions in the order of CharacterOrientation (South 1 .. SouthWest 8), with the facing
// angle: 0 faces the camera (south), 90 east.
struct Direction {
    const char* name;
    double degrees;
};
const Direction* Directions();  // 8 entries

enum class Hair { Bun, Quiff, Ponytail, Curls, Side };
enum class Outfit { ApronDress, ShirtTrousers, Suit, Hoodie, Gown };

struct Look {
    const char* name;  // the CharacterType member name
    bool dog = false;
    double height = 1.0;  // scale of the whole figure
    Rgb skin, hair, top, top2, bottom, shoes, accent, eye;
    double headR = 0.17, torsoW = 0.12, torsoD = 0.08, torsoH = 0.2, legLen = 0.22, legW = 0.07, armW = 0.055;
    double belly = 0;  // extra torso width and depth
    Hair hairStyle = Hair::Side;
    Outfit outfit = Outfit::ShirtTrousers;
    bool moustache = false, bowler = false, scarf = false, freckles = false, flower = false, lashes = false;
    uint32_t colour;  // the character's colour (speech bubbles, name tag)
};
const std::vector<Look>& Looks();

// A body pose: everything a clip frame changes.
struct Pose {
    double stride = 0, phase = 0;   // leg swing amplitude (radians) and walk phase (0..1)
    double bob = 0, jump = 0;       // body bob and whole-figure lift (units)
    double lean = 0, headTilt = 0;  // forward lean of body and head (radians)
    double headTurn = 0;            // head yaw offset (radians)
    double swingL = 0, swingR = 0;  // arm swing forward (radians)
    double raiseL = 0, raiseR = 0;  // arm raise sideways (radians, pi/2 horizontal)
    double bendL = 0, bendR = 0;    // elbow bend (radians)
    double crouch = 0;              // 0..1 knees bent
    double mouth = 0;               // 0 closed .. 1 wide open
    double eyes = 1;                // 1 open .. 0 closed
    double brows = 0;               // -1 sad/worried .. 1 angry
    double smile = 0.5;             // -1 frown .. 1 grin
    double tail = 0;                // the dog's tail wag (radians)
    double squash = 1;              // vertical body scale (landing, breathing)
    bool sparkle = false;           // stars around the figure
    bool tear = false, sweat = false;
    bool armsCrossed = false, handsOnHips = false;
    bool brush = false;  // holds a paint brush in the right hand
    // Finer face work for the dialogue portraits.
    int wink = 0;  // 1 closes the left eye, 2 the right
    bool happyEyes = false, wideEyes = false, halfLid = false, rollEyes = false;
    double lookX = 0, lookY = 0;       // where the pupils look (-1..1)
    bool teeth = false, wavy = false;  // a toothy grin or grimace; a wobbly unsure mouth
    double smirk = 0;                  // lifts one corner of the mouth (-1..1)
    double blush = 0.45;               // cheek colour
    bool anger = false, idea = false, notes = false, silhouette = false;
};

// Draws one frame with the feet at the origin (y up, units), facing `degrees`.
void DrawFigure(cairo_t* cr, const Look& look, const Pose& pose, double degrees);
// Where the head's centre lands on the picture (units from the feet), for framing portraits.
std::pair<double, double> HeadOnPicture(const Look& look, const Pose& pose, double degrees);

// A clip: its name as the animator plays it, its frames and timing.
struct Clip {
    std::string name;
    int frames;
    double fps;
    bool loop;
    std::function<Pose(const Look&, int frame)> pose;
};
// The clips every character has, then the character's own.
std::vector<Clip> ClipsFor(const Look& look);

// Draws every character's sheets, shadow, dark cloud and name tag, and writes the characters table.
void MakeCharacters(const Output& out);
// Draws the 51 dialogue portraits at the dialogue popup's paths.
void MakePortraits(const Output& out, nlohmann::ordered_json& table);
// Contact sheets of the characters and portraits, read back from the written files.
void MakeCharacterSheets(const Output& out);

}  // namespace art::chars
