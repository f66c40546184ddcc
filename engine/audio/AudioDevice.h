#pragma once
// What sound output the engine has. Sources keep their own play state and time; a device only renders
// them. The null device renders nothing, for headless runs and machines without a sound card.

#include <memory>
#include <string>

namespace engine {

class AudioClip;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::string name() const = 0;
    virtual bool isNull() const { return false; }

    // A voice to play one source through; -1 when none is free.
    virtual int Acquire() = 0;
    virtual void Release(int voice) = 0;
    // Starts clip on voice from offset seconds, replacing whatever the voice played.
    virtual void Start(int voice, const std::shared_ptr<const AudioClip>& clip, float offset, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual void SetPitch(int voice, float pitch) = 0;
    virtual void SetLoop(int voice, bool loop) = 0;
    // Once a frame: refills streamed voices.
    virtual void Update() {}
};

class NullAudioDevice final : public AudioDevice {
public:
    std::string name() const override { return "null"; }
    bool isNull() const override { return true; }
    int Acquire() override { return next_++; }
    void Release(int) override {}
    void Start(int, const std::shared_ptr<const AudioClip>&, float, bool) override {}
    void Stop(int) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void SetGain(int, float) override {}
    void SetPitch(int, float) override {}
    void SetLoop(int, bool) override {}

private:
    int next_ = 0;
};

// The default OpenAL output device; nullptr and the reason when none opens.
std::unique_ptr<AudioDevice> OpenOpenAlDevice(std::string* error = nullptr);

}  // namespace engine
