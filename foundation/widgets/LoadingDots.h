#pragma once
// An animated "loading..." label: the localised text with one to three dots.

#include <string>

#include "engine/Engine.h"

namespace engine {
class Text;
}

namespace Tansy {

class LoadingDots : public engine::Component {
public:
    engine::Ref<engine::Text> loadingText;
    float delayBetweenDots = 0.4f;
    int dotsCounter = 0;
    std::string localizedText;

    template <class V>
    void Fields(V& v) {
        v("loadingText", loadingText);
        v("delayBetweenDots", delayBetweenDots);
    }

    void OnEnable() override;

private:
    engine::Routine Dots();
};

}  // namespace Tansy
