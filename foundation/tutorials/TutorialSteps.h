#pragma once
// The step data of every tutorial, one JSON file per tutorial under "Tutorials/" named by its
// TutorialName member ("Tutorials/TaskTablet1"). A file names its screen and lists its steps:
//
//   {"tutorial": "TaskTablet1", "scene": "SceneMap",
//    "steps": [{"button": "SceneMap/MapHUD/BottomBar/TabletButton", "waitsForAnimation": true,
//               "highlight": {"radius": 0.7},
//               "pointer": {"angle": 90, "offset": 1.1},
//               "text": {"key": "tut_tablet_open", "position": [0, -140, 0], "tapToContinue": false},
//               "fade": {"popOut": "SceneMap/MapHUD/BottomBar", "buttonEnabled": false},
//               "final": true}]}
//
// A section that is left out is not shown. Objects are named by path: a scene root object under the
// scene's name ("SceneGame/GameHUD/Boosters/Smasher"), or a popup's object under its PopupType
// ("PopupTaskTablet/Root/PlayButton"). The pointer stands `offset` world units from its target in the
// direction `angle` (degrees, 0 to the right, 90 above) and points at it. Text positions are design
// pixels from the screen's centre. Gameplay files add the level, the component kind and its settings;
// see docs/design/tutorials.md for every member.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/MathJson.h"
#include "foundation/records/TutorialName.h"
#include "foundation/tutorials/TutorialData.h"

namespace Tansy::Tutorials {

struct TutorialStepHighlight {
    float radius = 0.6f;
    template <class V>
    void Fields(V& v) {
        v("radius", radius);
    }
};

struct TutorialStepPointer {
    float angle = 90;
    float offset = 1;
    template <class V>
    void Fields(V& v) {
        v("angle", angle);
        v("offset", offset);
    }
};

struct TutorialStepText {
    std::string key;
    engine::Vector3 position{0, 0, 0};
    bool tapToContinue = false;
    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("position", position);
        v("tapToContinue", tapToContinue);
    }
};

struct TutorialStepFade {
    std::string popOut;  // object path; empty lifts nothing
    bool buttonEnabled = false;
    template <class V>
    void Fields(V& v) {
        v("popOut", popOut);
        v("buttonEnabled", buttonEnabled);
    }
};

struct TutorialStepCutout {
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 scale{1, 1, 1};
    template <class V>
    void Fields(V& v) {
        v("position", position);
        v("scale", scale);
    }
};

struct TutorialStep {
    // Click steps: the progression button (empty when the screen attaches the step to a button itself).
    std::string button;
    bool final = false;
    bool waitsForAnimation = false;
    // Gameplay steps.
    float delay = 0;
    bool disableShooterOnSceneLoad = false;
    bool unpauseOnClick = true;
    std::optional<TutorialStepHighlight> highlight;
    std::optional<TutorialStepPointer> pointer;
    std::optional<TutorialStepText> text;
    std::optional<TutorialStepFade> fade;
    std::optional<TutorialStepCutout> cutout;
    // Operations of the tutorial's component run on the tap (gameplay) or in place of the next step
    // (text-box tutorials), by name; "Name:true" passes a flag.
    std::vector<std::string> onClick;

    template <class V>
    void Fields(V& v) {
        v("button", button);
        v("final", final);
        v("waitsForAnimation", waitsForAnimation);
        v("delay", delay);
        v("disableShooterOnSceneLoad", disableShooterOnSceneLoad);
        v("unpauseOnClick", unpauseOnClick);
        v("highlight", highlight);
        v("pointer", pointer);
        v("text", text);
        v("fade", fade);
        v("cutout", cutout);
        v("onClick", onClick);
    }

    HighlightData Highlight() const;
    PointerData Pointer() const;
    TTBData Text() const;
    // The lifted object is resolved by the caller (it may not exist yet when the step is read).
    FadeData Fade() const;
    CutoutData Cutout() const;
};

struct TutorialFile {
    std::string tutorial;  // the TutorialName member, equal to the file name
    std::string scene;     // SceneController scene name the tutorial runs in
    // Gameplay tutorials.
    int level = 0;
    std::string kind;           // the component kind ("GameplayBoosterTutorial")
    std::string boosterButton;  // booster tutorials: the HUD's booster button
    std::string booster;        // booster tutorials: the BoosterManager::Booster member it teaches
    std::string ballType;       // pre-level booster tutorials: the WBallType member of the target ball
    int firstBallIndex = 0;
    int secondBallIndex = 1;
    int specialBallIndex = 0;
    std::vector<TutorialStep> steps;

    template <class V>
    void Fields(V& v) {
        v("tutorial", tutorial);
        v("scene", scene);
        v("level", level);
        v("kind", kind);
        v("boosterButton", boosterButton);
        v("booster", booster);
        v("ballType", ballType);
        v("firstBallIndex", firstBallIndex);
        v("secondBallIndex", secondBallIndex);
        v("specialBallIndex", specialBallIndex);
        v("steps", steps);
    }
};

class TutorialCatalog {
public:
    static constexpr const char* kFolder = "Tutorials/";
    static std::string PathOf(TutorialName name);

    // The file of a tutorial, read once; nullptr (logged once) when it is missing or broken.
    static const TutorialFile* Get(TutorialName name);
    // Reads and checks one file: members must be known, "tutorial" must name the file, values in range.
    static std::optional<TutorialFile> Load(TutorialName name, std::vector<std::string>& errors);
    static void Reset();
};

// Finds the object an authored path names in the running game: under a root object of the active scene
// when the path starts with that scene's name, under an open popup when it starts with a PopupType
// member. nullptr when that screen or object is not there (now).
engine::GameObject* ResolveTutorialPath(const std::string& path);

}  // namespace Tansy::Tutorials
