#pragma once
// An animator's state machine, read from JSON under resources/ ("Animators/LoadingOverlay"):
//
//   {"parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 1}],
//    "defaultState": "Hidden",
//    "states": [{"name": "Hidden", "clip": "Animations/Hidden",
//                "transitions": [{"to": "Show", "conditions": [{"parameter": "Open", "mode": "If"}]}]},
//               {"name": "Show", "clip": "Animations/Show", "speedParameter": "Speed",
//                "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
//               {"name": "Idle", "clip": "Animations/Idle"},
//               {"name": "Fill", "clip": "Animations/Fill", "timeParameter": "Amount", "speed": 4}],
//    "anyState": [{"to": "Hidden", "conditions": [{"parameter": "Close", "mode": "If"}]}]}
//
// Transitions switch at once (no cross-fade); a trigger is used up by the transition it fires.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
ENGINE_ENUM_NAMES(AnimatorParameterType, Float, Int, Bool, Trigger)

// If / IfNot test a bool or trigger; the others compare a float or int with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
ENGINE_ENUM_NAMES(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // bools: non-zero is true
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", type);
        v("default", defaultValue);
    }
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    template <class V>
    void Fields(V& v) {
        v("parameter", parameter);
        v("mode", mode);
        v("threshold", threshold);
    }
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;   // normalised time of the source state
    float offset = 0;     // normalised time the destination starts at
    bool canTransitionToSelf = true;  // any-state transitions only
    template <class V>
    void Fields(V& v) {
        v("to", to);
        v("conditions", conditions);
        v("hasExitTime", hasExitTime);
        v("exitTime", exitTime);
        v("offset", offset);
        v("canTransitionToSelf", canTransitionToSelf);
    }
};

struct AnimatorState {
    std::string name;
    std::string clip;  // game path of the clip; a state without one holds still
    float speed = 1;
    std::string speedParameter;  // a float parameter multiplying speed, when set
    // A float parameter (0 to 1) the state's normalised time follows instead of running on: the time
    // moves toward it at the state's speed at most, so a clip can show a value that jumps smoothly.
    std::string timeParameter;
    std::vector<AnimatorTransition> transitions;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("clip", clip);
        v("speed", speed);
        v("speedParameter", speedParameter);
        v("timeParameter", timeParameter);
        v("transitions", transitions);
    }
};

class AnimatorController {
public:
    std::string path;  // game path it was loaded from (not part of the file)
    std::vector<AnimatorParameter> parameters;
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;

    template <class V>
    void Fields(V& v) {
        v("parameters", parameters);
        v("defaultState", defaultState);
        v("states", states);
        v("anyState", anyState);
    }

    // Loaded clips, one per state (nullptr for a state without a clip or with a missing one).
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
    // Checks names and references and loads the states' clips; nullptr and the reasons when broken.
    static std::shared_ptr<AnimatorController> FromJson(const Json& json, const std::string& source,
                                                        std::string* error = nullptr);
    // A controller with one state per clip, named after the clip, the first being the default.
    static std::shared_ptr<AnimatorController> FromClips(const std::vector<std::shared_ptr<const AnimationClip>>& clips,
                                                         const std::string& defaultState = "");
    static void ClearCache();

    int FindState(const std::string& name) const;
    int DefaultStateIndex() const;
    const AnimatorParameter* FindParameter(const std::string& name) const;
};

// A controller field is written as its game path; a path naming no valid controller is an error.
template <>
struct JsonCodec<std::shared_ptr<const AnimatorController>> {
    static void Write(Json& out, const std::shared_ptr<const AnimatorController>& c);
    static bool Read(const Json& in, std::shared_ptr<const AnimatorController>& c, ReadContext& ctx);
};

}  // namespace engine
