#pragma once
// A touch target of the UI: a text element that draws nothing of its own but still takes the pointer,
// so an invisible area of a canvas can be tapped.

#include "engine/ui/Text.h"

class WTouchable : public engine::Text {
public:
    void PopulateMesh(engine::UiMesh& mesh) const override { mesh.Clear(); }
    void Draw(const engine::UiDrawContext&) override {}
};
