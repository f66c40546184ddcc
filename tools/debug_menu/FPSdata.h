#pragma once
// A second frame-rate sampler that outlives scene changes. It stays held off: its switch FPS_on is
// false and nothing in the program turns it on, so its label is hidden and its routine idles. With the
// switch on (a developer's local change) it counts frames and shows the rate of each second of real time.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class FPSdata : public engine::Component {
public:
    static inline bool FPS_on = false;

    float fps = 0;
    engine::Ref<engine::Text> fpsText;
    bool debug = false;
    std::string activeScene;
    static inline engine::Ref<FPSdata> instance;
    engine::Ref<engine::Image> sendIndicator;
    int sendEvents = 0;
    std::string platform;
    engine::RoutineHandle fpsCoroutine;

    template <class V>
    void Fields(V& v) {
        v("fpsText", fpsText);
        v("sendIndicator", sendIndicator);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine Sample();
    void Restart();
    engine::Connection beginLoad_;
    engine::Connection sceneLoaded_;
    int frames_ = 0;
};
