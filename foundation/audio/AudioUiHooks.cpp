/*
 * Connects button clicks, toggle changes and animation events to the audio manager, all through
 * one helper that plays a sound with no fade or delay.
 */
#include "foundation/audio/AudioUiHooks.h"

#include "engine/ui/UiEvent.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

using Tansy::Audio::AudioManager;
using Tansy::Audio::AudioType;

namespace {
// Without a manager instance the request is dropped silently.
void PlayNow(AudioType type) {
    if (auto* audio = AudioManager::Instance()) audio->Play(type, 0, 0);
}
}  // namespace

void AudioButton::Start() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { PlayNow(soundType); });
}

void AudioToggle::Start() {
    auto* toggle = GetComponent<engine::Toggle>();
    if (!toggle) return;
    // The flags and types are read at each change, not when the listener is added, so later edits
    // to them take effect.
    toggle->onValueChanged.AddListener([this](bool) {
        if (useToggleOnSound) PlayNow(onToggleOn);
        if (useToggleOffSound) PlayNow(onToggleOff);
    });
}

void AudioEvent::Awake() {
    // The event's int is cast unchecked; a number with no configured sound finds nothing in the
    // manager and stays silent.
    engine::AnimationEvents::Register(
        this, "PlaySound2", [this](const engine::AnimationEvent& e) { PlaySound2(static_cast<AudioType>(e.intParameter)); });
    engine::AnimationEvents::Register(this, "PlaySound",
                                      [this](const engine::AnimationEvent& e) { PlaySound(e.stringParameter); });
}

void AudioEvent::PlaySound2(AudioType type) { PlayNow(type); }

void AudioEvent::PlaySound(const std::string& /*clip*/) {}
