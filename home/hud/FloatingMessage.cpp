#include "home/hud/FloatingMessage.h"

#include "home/input/SingletonInputController.h"

namespace Tansy {

void FloatingMessage::Setup(const std::string& text) {
    const engine::Vector3 finger = SingletonInputController::Current() ? SingletonInputController::Current()->GetPosition()
                                                                        : engine::Vector3{0, 0, 0};
    inputPos = finger + offset;
    // The HUD is a screen-space overlay: its world space is the screen's pixels.
    pos = {inputPos.x, inputPos.y};
    transform()->SetPosition({pos.x, pos.y, 0});
    if (animation) {
        animation->Stop();
        animation->Play(kFadeClip);
    }
    SetText(text);
}

void FloatingMessage::SetText(const std::string& text) {
    if (textMesh) textMesh->text = text;
}

}  // namespace Tansy
