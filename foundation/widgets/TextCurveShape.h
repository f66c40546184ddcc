#pragma once
// Bends a text's characters along a curve: each character is lifted by the curve at its place across the
// text and turned to follow the curve's slope.

#include <string>

#include "engine/Engine.h"
#include "engine/anim/AnimationClip.h"

namespace engine {
class Text;
}

namespace Tansy {

class TextCurveShape : public engine::Component {
public:
    engine::Ref<engine::Text> m_TextComponent;
    engine::AnimationCurve VertexCurve = DefaultCurve();
    float CurveScale = 1;
    // The font material's property and value. Our UI text draws without a material, so these are kept
    // for the templates that set them and change nothing on screen.
    std::string materialProperty;
    float customMaterialValue = 0;

    template <class V>
    void Fields(V& v) {
        v("m_TextComponent", m_TextComponent);
        v("VertexCurve", VertexCurve);
        v("CurveScale", CurveScale);
        v("materialProperty", materialProperty);
        v("customMaterialValue", customMaterialValue);
    }

    void OnEnable() override;
    void LateUpdate() override;
    int ExecutionOrder() const override { return 2000; }

    // Bends the text's current layout once (LateUpdate does it every frame).
    void Bend();

private:
    static engine::AnimationCurve DefaultCurve();
};

}  // namespace Tansy
