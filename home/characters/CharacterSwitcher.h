#pragma once
// Hides a character while a stand-in for it is on screen: the character fades out when the stand-in's
// picture first comes into the main camera's view, and back in when the stand-in goes.

#include "engine/core/GameObject.h"
#include "foundation/records/CharactersSave.h"

class CharacterSwitcher : public engine::Component {
public:
    Tansy::CharacterType character = Tansy::CharacterType::Zado;
    float fadeTime = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("character", character);
        v("fadeTime", fadeTime);
    }

    void Update() override;
    void OnDestroy() override;

private:
    void Fade(bool inOut);
    bool seen_ = false;
};
