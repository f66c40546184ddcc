#pragma once
// The audio system: owns the output device and moves every source on once a frame, by real time.

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;

    // The null device when headless or when no OpenAL device opens (logged), else OpenAL.
    static std::shared_ptr<AudioSystem> Create(bool headless);
    // The system sources play through; nullptr before one exists.
    static AudioSystem* Current();

    AudioDevice& device() { return *device_; }
    bool isNull() const { return device_->isNull(); }

    void BeginFrame() override;
    void Shutdown() override;
    // Moves every playing source on by realSeconds and passes volume changes to the device.
    void Step(float realSeconds);

private:
    void Detach();
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace engine
