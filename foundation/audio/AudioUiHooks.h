#pragma once
// Sounds from the UI: a button's click, a toggle's change and animation events.

#include <string>

#include "engine/Engine.h"
#include "foundation/audio/AudioManager.h"

class AudioButton : public engine::Component {
public:
    Tansy::Audio::AudioType soundType = Tansy::Audio::AudioType::ButtonClick;
    template <class V>
    void Fields(V& v) {
        v("soundType", soundType);
    }
    void Start() override;
};

// Each enabled sound plays on every change; the new value does not choose between them.
class AudioToggle : public engine::Component {
public:
    bool useToggleOnSound = false;
    bool useToggleOffSound = false;
    Tansy::Audio::AudioType onToggleOn = Tansy::Audio::AudioType::ButtonClick;
    Tansy::Audio::AudioType onToggleOff = Tansy::Audio::AudioType::ButtonCancelClick;
    template <class V>
    void Fields(V& v) {
        v("useToggleOnSound", useToggleOnSound);
        v("useToggleOffSound", useToggleOffSound);
        v("onToggleOn", onToggleOn);
        v("onToggleOff", onToggleOff);
    }
    void Start() override;
};

// Animation-event hook: "PlaySound2" with the sound type as the event's int parameter.
class AudioEvent : public engine::Component {
public:
    void Awake() override;
    void PlaySound2(Tansy::Audio::AudioType type);
    // Kept for clips that name it; plays nothing.
    void PlaySound(const std::string& clip);
};
