#pragma once
// A short message that pops up beside the finger on the map's HUD and fades.

#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"

namespace Tansy {

class FloatingMessage : public engine::Component {
public:
    static constexpr const char* kFadeClip = "Fade";

    engine::Ref<engine::Text> textMesh;
    engine::Ref<engine::Animation> animation;
    engine::Vector3 offset{0, 30, 0};
    engine::Vector2 pos{0, 0};
    engine::Vector3 inputPos{0, 0, 0};

    template <class V>
    void Fields(V& v) {
        v("textMesh", textMesh);
        v("animation", animation);
        v("offset", offset);
    }

    bool WantsUpdates() const override { return false; }
    // Places the message at the finger, replays its fade and shows the text.
    void Setup(const std::string& text);
    void SetText(const std::string& text);
};

}  // namespace Tansy
