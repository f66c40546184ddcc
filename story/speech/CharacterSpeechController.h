#pragma once
// Speech over a character's head on the map: one timed bubble at a time, and a queue of lines to say
// later. The bubble's time runs on the wall clock, so it also runs on while the game is paused.

#include <deque>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "home/HomeApi.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Tansy {

// One bubble on screen, kept over its character's head and inside the screen's safe area.
class SpeechBubble : public engine::Component {
public:
    engine::Ref<engine::RectTransform> body;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> tailImage;
    engine::Ref<engine::RectTransform> tail;
    engine::Ref<engine::RectTransform> headTracker;
    engine::Ref<engine::Text> content;
    engine::Ref<engine::Transform> characterTransform;
    engine::Ref<engine::Camera> camera;
    engine::Vector3 offset;
    engine::Vector3 initialScale{1, 1, 1};
    // Screen pixels of the allowed area.
    float rightBorder = 0, leftBorder = 0, topBorder = 0, bottomBorder = 0;
    engine::Vector2 fixedPosition{50, 0};

    template <class V>
    void Fields(V& v) {
        v("body", body);
        v("backgroundImage", backgroundImage);
        v("tailImage", tailImage);
        v("tail", tail);
        v("headTracker", headTracker);
        v("content", content);
    }
    int ExecutionOrder() const override { return 2000; }  // after everything that moves characters
    void LateUpdate() override;

    void Init(engine::Camera* mapCamera, engine::Transform* head, engine::Vector3 offsetFromHead);
    void SetText(const std::string& text);
    // Places the body inside the safe area and the tail towards the head (every frame).
    void Place();

    // The allowed area: the screen less its margins (fractions of the screen, the same on every device).
    static constexpr float kLeft = 0.099f, kRight = 0.899f, kBottom = 0.199f, kTop = 0.899f;
};

class CharacterSpeechController : public engine::Component, public Home::ICharacterSpeech {
public:
    engine::Ref<engine::Transform> headTransform;
    std::string bubblePrefab = "Prefabs/Story/SpeechBubble";
    engine::Ref<engine::Transform> worldCanvas;
    engine::Vector3 bubbleOffset{0, 0.15f, 0};
    bool finished = true;
    bool started = false;
    float timeToSay = 0;
    engine::Ref<SpeechBubble> bubble;
    int64_t startTime = 0;
    std::deque<std::pair<std::string, float>> _stuffToSay;

    template <class V>
    void Fields(V& v) {
        v("bubblePrefab", bubblePrefab);
        v("bubbleOffset", bubbleOffset);
    }
    int ExecutionOrder() const override { return 1900; }
    void LateUpdate() override;
    void OnDestroy() override;

    // The controller of a character, made on its first line.
    static CharacterSpeechController* Of(Home::IStoryCharacter& character);

    void SayInGame(const std::string& toSay, float seconds);
    void SayLaterInGame(const std::string& toSay, float seconds);
    void EndSayEarly();
    void ClearLaterList() override;
    bool Finished() const override { return finished; }

private:
    engine::Transform* Canvas();
};

}  // namespace Tansy
