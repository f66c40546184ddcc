#pragma once
// Plays a character's clips on its model's sprite: the clip's sheet has one row per facing direction,
// so the picture follows both the clip's time and the way the model faces. A clip that does not loop
// holds its last frame for a moment's worth of frames and hands back to "idle1".

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "home/characters/CharacterOrientation.h"

namespace Tansy {

class CharacterLooks : public engine::Component {
public:
    std::string character;  // the art table's name ("Zado")
    std::string defaultState = "idle1";
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    template <class V>
    void Fields(V& v) {
        v("character", character);
        v("defaultState", defaultState);
        v("spriteRenderer", spriteRenderer);
    }

    void Awake() override;
    void Update() override;

    // Starts the named clip from its first frame; an unknown name is logged and changes nothing.
    void Play(const std::string& state);
    bool HasState(const std::string& state) const;
    float GetClipLength(const std::string& state) const;
    const std::string& currentState() const { return state_; }
    int currentFrame() const { return frame_; }

    void SetOrientation(CharacterOrientation orientation);
    CharacterOrientation orientation() const { return orientation_; }

    // Steps the clip by seconds and shows the frame.
    void Step(float seconds);

private:
    struct Clip {
        std::vector<engine::Sprite> frames;  // rows of framesPerRow, in direction order
        int framesPerRow = 1;
        float fps = 10;
        bool loop = true;
        float length = 0;
    };
    void Show();
    void Load();

    std::map<std::string, Clip> clips_;
    std::string state_;
    float time_ = 0;
    int frame_ = 0;
    CharacterOrientation orientation_ = CharacterOrientation::South;
    bool loaded_ = false;
};

}  // namespace Tansy
