#pragma once
// A percentage bar: a stretchable fill and a "N%" label.

#include "engine/Engine.h"

namespace engine {
class Text;
}
class CustomImageFill;

class ProgressBar : public engine::Component {
public:

    engine::Ref<CustomImageFill> progressBarFill;
    engine::Ref<engine::Text> progressBarText;
    int progress = 0;

    template <class V>
    void Fields(V& v) {
        v("progressBarFill", progressBarFill);
        v("progressBarText", progressBarText);
    }

    void Start() override;
    // Values above 100 show as 100; there is no lower bound.
    void SetProgress(int value);
};
