#pragma once
// A drop-down choice: shows the chosen option's text (and image) in its caption; a tap opens a list of
// the options over everything else, built from the item template (an inactive child holding a Text,
// copied once per option) or, without one, plain rows of the caption's size. Choosing an option sets
// value and raises onValueChanged; a tap outside the list closes it.

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        Sprite image;
        template <class V>
        void Fields(V& v) {
            v("text", text);
            v("image", image);
        }
    };

    void Start() override;
    void OnDisable() override;

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    Ref<GameObject> itemTemplate;
    UiEvent<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.Get() != nullptr; }
    // The list's option rows while it is open (for tests and custom styling).
    std::vector<GameObject*> items() const;

    void OnPointerClick(PointerEventData& e) override;

    template <class V>
    void Fields(V& v) {
        SelectableFields(v);
        v("options", options);
        v("value", value_);
        v("captionText", captionText);
        v("captionImage", captionImage);
        v("itemTemplate", itemTemplate);
        v("onValueChanged", onValueChanged);
    }

private:
    void Set(int value, bool notify);
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
