#pragma once
// Tabs: one button and one content object per tab; exactly the chosen tab's content is shown and its
// button shows the active sprite.

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace Tansy {

class TabButton : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }

    engine::Ref<engine::Image> buttonImage;
    engine::Sprite tabInactive;
    engine::Sprite tabActive;

    template <class V>
    void Fields(V& v) {
        v("tabInactive", tabInactive);
        v("tabActive", tabActive);
    }

    void Awake() override;
    void SwitchState(bool active);
};

struct Tab {
    engine::Ref<TabButton> tabButton;
    engine::Ref<engine::GameObject> tabContent;
    template <class V>
    void Fields(V& v) {
        v("tabButton", tabButton);
        v("tabContent", tabContent);
    }
};

class TabController : public engine::Component {
public:
    std::vector<Tab> tabs;
    int defaultTab = 0;

    template <class V>
    void Fields(V& v) {
        v("tabs", tabs);
        v("defaultTab", defaultTab);
    }

    void Start() override;
    void SwitchTab(int index);
};

}  // namespace Tansy
