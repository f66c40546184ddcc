#pragma once
// Localises one text field of the UI when it starts: text before, the key's text and text after, each
// looked up (a text that is no key shows as it is).

#include <string>

#include "engine/Engine.h"

namespace engine {
class Text;
}

namespace Tansy::Localization {

class LocalizationElement : public engine::Component {
public:

    std::string textBefore;
    std::string localizedKey;
    std::string textAfter;
    bool translateText = true;
    bool firstCharUpper = false;
    bool withoutCaps = false;
    bool withCaps = false;
    engine::Ref<engine::Text> textContent;

    template <class V>
    void Fields(V& v) {
        v("textBefore", textBefore);
        v("localizedKey", localizedKey);
        v("textAfter", textAfter);
        v("translateText", translateText);
        v("firstCharUpper", firstCharUpper);
        v("withoutCaps", withoutCaps);
        v("withCaps", withCaps);
    }

    void Awake() override;
    void Start() override;
    void HandleTranslation();
};

}  // namespace Tansy::Localization
