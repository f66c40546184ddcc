// OpenAL output: one AL source per voice, one AL buffer per clip (decoded on first play).

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    ~OpenAlDevice() override {
        for (ALuint s : sources_) {
            alSourceStop(s);
            alSourcei(s, AL_BUFFER, 0);
        }
        if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
        for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    std::string name() const override {
        const ALCchar* n = alcGetString(device_, ALC_DEVICE_SPECIFIER);
        return n ? n : "OpenAL";
    }

    int Acquire() override {
        if (!free_.empty()) {
            int v = free_.back();
            free_.pop_back();
            return v;
        }
        ALuint s = 0;
        alGetError();
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR) {
            Log::ErrorOnce("openal-voices", "audio: no more OpenAL sources; some sounds will be silent");
            return -1;
        }
        sources_.push_back(s);
        return static_cast<int>(sources_.size()) - 1;
    }

    void Release(int voice) override {
        if (!Valid(voice)) return;
        alSourceStop(Src(voice));
        alSourcei(Src(voice), AL_BUFFER, 0);
        free_.push_back(voice);
    }

    void Start(int voice, const std::shared_ptr<const AudioClip>& clip, float offset, bool loop) override {
        if (!Valid(voice) || !clip) return;
        ALuint buffer = BufferFor(clip);
        ALuint s = Src(voice);
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
        if (!buffer) return;
        alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcef(s, AL_SEC_OFFSET, std::max(0.f, offset));
        alSourcePlay(s);
    }
    void Stop(int voice) override {
        if (Valid(voice)) alSourceStop(Src(voice));
    }
    void Pause(int voice) override {
        if (Valid(voice)) alSourcePause(Src(voice));
    }
    void Resume(int voice) override {
        if (Valid(voice)) alSourcePlay(Src(voice));
    }
    void SetGain(int voice, float gain) override {
        if (Valid(voice)) alSourcef(Src(voice), AL_GAIN, std::max(0.f, gain));
    }
    void SetPitch(int voice, float pitch) override {
        // OpenAL takes only positive pitch.
        if (Valid(voice)) alSourcef(Src(voice), AL_PITCH, std::clamp(pitch, 0.01f, 3.f));
    }
    void SetLoop(int voice, bool loop) override {
        if (Valid(voice)) alSourcei(Src(voice), AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }

private:
    struct BufferEntry {
        std::shared_ptr<const AudioClip> clip;  // kept so the key's address stays this clip's
        ALuint buffer = 0;
    };
    bool Valid(int voice) const { return voice >= 0 && voice < static_cast<int>(sources_.size()); }
    ALuint Src(int voice) const { return sources_[static_cast<size_t>(voice)]; }

    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
        auto it = buffers_.find(clip.get());
        if (it != buffers_.end()) return it->second.buffer;
        const auto& pcm = clip->Pcm();
        ALuint buffer = 0;
        if (!pcm.empty()) {
            alGetError();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                         static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->frequency());
            if (alGetError() != AL_NO_ERROR) {
                Log::ErrorOnce("openal-buffer:" + clip->path(), "audio: OpenAL refused the samples of \"" +
                                                                    clip->path() + "\"");
                alDeleteBuffers(1, &buffer);
                buffer = 0;
            }
        }
        buffers_[clip.get()] = {clip, buffer};
        return buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<ALuint> sources_;
    std::vector<int> free_;
    std::map<const AudioClip*, BufferEntry> buffers_;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenOpenAlDevice(std::string* error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        if (error) *error = "no OpenAL output device";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        if (error) *error = "cannot create an OpenAL context";
        return nullptr;
    }
    return std::make_unique<OpenAlDevice>(device, context);
}

}  // namespace engine
