#pragma once
// The story's full-screen moments: the narrator's text, the announcement of a new area, a chapter picture
// and the story pictures that dissolve in over the map. The story actions open and close them.
//
// Open parameters: PopupNarator [0] std::string the text key (required); PopupChapterTransition [0]
// std::string the picture's name under "ChapterTransitions/"; PopupVisual [0] VisualType the picture.

#include <string>

#include "engine/Engine.h"
#include "foundation/popups/Popup.h"
#include "story/popups/VisualType.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Tansy::Popups {

// A popup the story's ShowPopup action waits on: it counts as open from its opening until it has closed.
class AwaitedPopup : public Popup {
public:
    void OnInitialized(const PopupParams& param) override;
    void ActionAfterClose() override;
};

class PopupNarator : public AwaitedPopup {
public:
    engine::Ref<engine::Text> naratorText;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("naratorText", naratorText);
    }
    bool WantsUpdates() const override { return false; }
    void OnInitialized(const PopupParams& param) override;
    // The tap anywhere that closes it.
    void CloseNarator() { Close(); }
};

class PopupNewArea : public AwaitedPopup {
public:
    float delay = 2;
    engine::Ref<engine::Button> hurryButton;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("delay", delay);
        v("hurryButton", hurryButton);
    }
    bool WantsUpdates() const override { return false; }
    void CloseNewArea() { Close(); }
};

class PopupChapterTransition : public Popup {
public:
    std::string location;
    engine::Ref<engine::Image> image;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("location", location);
        v("image", image);
    }
    bool WantsUpdates() const override { return false; }
    void OnInitialized(const PopupParams& param) override;
    void CloseChapter() { Close(); }
};

class PopupVisual : public Popup {
public:
    std::string visualSpriteLocation = "Visuals/";
    VisualType Type = VisualType::Intro;
    engine::Ref<engine::Image> image;
    // Dissolve position, 0 to 1, driven by the show clip.
    float dissolveTransition = 0;

    template <class V>
    void Fields(V& v) {
        Popup::Fields(v);
        v("visualSpriteLocation", visualSpriteLocation);
        v("image", image);
        v("dissolveTransition", dissolveTransition);
    }
    void OnInitialized(const PopupParams& param) override;
    void OnShow(const PopupParams& param) override;
    // The picture dissolves in: SDL draws the dissolve as the picture's opacity.
    void LateUpdate() override;
};

}  // namespace Tansy::Popups
