/*
 * Ties sources to one output device and drives both once a frame. At most one system is current,
 * and sources take voices only from that one. Replacing, shutting down or destroying it first
 * makes the sources give their voices back while the device is still alive.
 */
#include "engine/audio/AudioSystem.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
AudioSystem* g_current = nullptr;
}

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : std::make_unique<NullAudioDevice>()) {
    if (g_current) g_current->Detach();
    g_current = this;
}

AudioSystem::~AudioSystem() { Detach(); }

void AudioSystem::Detach() {
    // A system already replaced stops here, so destroying it late leaves the voices of its
    // successor alone.
    if (g_current != this) return;
    for (AudioSource* s : AudioSource::All()) s->ForgetDevice();
    g_current = nullptr;
}

std::shared_ptr<AudioSystem> AudioSystem::Create(bool headless) {
    if (headless) return std::make_shared<AudioSystem>(std::make_unique<NullAudioDevice>());
    std::string error;
    auto device = OpenOpenAlDevice(&error);
    if (!device) {
        Log::Warning("audio: {}; running without sound", error);
        return std::make_shared<AudioSystem>(std::make_unique<NullAudioDevice>());
    }
    Log::Info("audio: output through {}", device->name());
    return std::make_shared<AudioSystem>(std::move(device));
}

AudioSystem* AudioSystem::Current() { return g_current; }

// Unscaled time is not capped either, so after a two-second stall sources move on two seconds.
void AudioSystem::BeginFrame() { Step(Time::unscaledDeltaTime); }

void AudioSystem::Step(float realSeconds) {
    // A copy: nothing here destroys sources, but a source list that grows mid-loop must not bite.
    std::vector<AudioSource*> sources = AudioSource::All();
    for (AudioSource* s : sources) s->Advance(realSeconds);
    // Comes after the sources, so a voice stopped in this step is not refilled.
    device_->Update();
}

void AudioSystem::Shutdown() { Detach(); }

}  // namespace engine
