#pragma once
// What one tutorial step shows: the spotlight, the pointer, the dark fade with a lifted object and the
// guide's text box, shared by the click tutorials of the map and popups, the gameplay tutorials of a
// level and the cookbook's text-box tutorials. Steps are authored as JSON files (TutorialSteps.h).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
}

namespace Tansy::Tutorials {

struct HighlightData {
    bool ShowsHighlight = false;
    float Radius = 0.6f;  // world units
};

struct PointerData {
    bool ShowsArrow = false;
    engine::Vector2 Direction{0, 1};  // from the target to the pointer
    float Offset = 1.f;               // world units
};

struct FadeData {
    bool ShowsFade = false;
    bool fadeButtonEnabled = false;
    engine::Ref<engine::GameObject> ObjectToPopOut;
};

struct TTBData {
    bool ShowsTTB = false;
    engine::Vector3 TTBCoordinates{0, 0, 0};  // local position of the box, design pixels from the centre
    std::string ZadoSays;                     // string-table key
    bool TapToContinueEnabled = false;
};

struct CutoutData {
    bool ShowsCutout = false;
    engine::Vector3 maskCoordinates{0, 0, 0};
    engine::Vector3 maskScale{1, 1, 1};
};

class TutorialData {
public:
    virtual ~TutorialData() = default;
    int CollectionIndex = -1;  // the step number within its tutorial
};

class ClickTutorialData : public TutorialData {
public:
    HighlightData highlightData;
    PointerData pointerData;
    FadeData fadeData;
    TTBData ttbData;
    engine::Ref<engine::Button> ProgressionButton;
    bool IsFinalStep = false;
    bool waitsForAnimation = false;
    bool AnimationCompleted = false;
    std::function<void()> OnStepStarted;
    std::function<void()> OnStepCompleted;
};

}  // namespace Tansy::Tutorials
