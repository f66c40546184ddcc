// OpenAL output: one AL source per voice. Short clips get one AL buffer each (decoded on first play and
// shared by every voice); long ones stream from their file through a small ring of buffers per voice.

#include <AL/al.h>
#include <AL/alc.h>
#include <alsa/asoundlib.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdlib>
#include <array>
#include <map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Four quarter-second buffers: a frame may stall for most of a second before music breaks up.
constexpr int kStreamBuffers = 4;
constexpr double kStreamBufferSeconds = 0.25;

struct Stream {
    std::shared_ptr<const AudioClip> clip;
    SNDFILE* file = nullptr;
    bool loop = false;
    bool ended = false;   // the file has been read to its end and is not looping
    bool paused = false;
    std::array<ALuint, kStreamBuffers> buffers{};
    std::vector<int16_t> scratch;

    ~Stream() {
        if (file) sf_close(file);
        alDeleteBuffers(kStreamBuffers, buffers.data());
    }

    // Fills buffer with the next stretch of the file; false when nothing is left.
    bool Fill(ALuint buffer) {
        if (ended || !file) return false;
        const int channels = clip->channels();
        const sf_count_t want = static_cast<sf_count_t>(kStreamBufferSeconds * clip->frequency());
        scratch.resize(static_cast<size_t>(want) * static_cast<size_t>(channels));
        sf_count_t got = 0;
        bool wrapped = false;  // read nothing since going back to the start: an empty file
        while (got < want) {
            sf_count_t n = sf_readf_short(file, scratch.data() + got * channels, want - got);
            if (n > 0) {
                got += n;
                wrapped = false;
                continue;
            }
            if (!loop || wrapped || sf_seek(file, 0, SEEK_SET) < 0) {
                ended = true;
                break;
            }
            wrapped = true;
        }
        if (got == 0) return false;
        alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, scratch.data(),
                     static_cast<ALsizei>(got * channels * static_cast<sf_count_t>(sizeof(int16_t))),
                     clip->frequency());
        return true;
    }
};

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    ~OpenAlDevice() override {
        for (size_t v = 0; v < sources_.size(); ++v) Silence(static_cast<int>(v));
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
        streams_.emplace_back();
        return static_cast<int>(sources_.size()) - 1;
    }

    void Release(int voice) override {
        if (!Valid(voice)) return;
        Silence(voice);
        free_.push_back(voice);
    }

    void Start(int voice, const std::shared_ptr<const AudioClip>& clip, float offset, bool loop) override {
        if (!Valid(voice) || !clip) return;
        Silence(voice);
        ALuint s = Src(voice);
        if (clip->streams()) {
            StartStream(voice, clip, offset, loop);
            return;
        }
        ALuint buffer = BufferFor(clip);
        if (!buffer) return;
        alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcef(s, AL_SEC_OFFSET, std::max(0.f, offset));
        alSourcePlay(s);
    }
    void Stop(int voice) override {
        if (Valid(voice)) Silence(voice);
    }
    void Pause(int voice) override {
        if (!Valid(voice)) return;
        if (auto& st = streams_[static_cast<size_t>(voice)]) st->paused = true;
        alSourcePause(Src(voice));
    }
    void Resume(int voice) override {
        if (!Valid(voice)) return;
        if (auto& st = streams_[static_cast<size_t>(voice)]) st->paused = false;
        alSourcePlay(Src(voice));
    }
    void SetGain(int voice, float gain) override {
        if (Valid(voice)) alSourcef(Src(voice), AL_GAIN, std::max(0.f, gain));
    }
    void SetPitch(int voice, float pitch) override {
        // OpenAL takes only positive pitch.
        if (Valid(voice)) alSourcef(Src(voice), AL_PITCH, std::clamp(pitch, 0.01f, 3.f));
    }
    void SetLoop(int voice, bool loop) override {
        if (!Valid(voice)) return;
        // A streamed voice loops by reading its file again; AL looping would repeat the queued buffers.
        if (auto& st = streams_[static_cast<size_t>(voice)]) st->loop = loop;
        else alSourcei(Src(voice), AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }

    void Update() override {
        for (size_t v = 0; v < streams_.size(); ++v) {
            auto& st = streams_[v];
            if (!st) continue;
            ALuint s = sources_[v];
            ALint processed = 0;
            alGetSourcei(s, AL_BUFFERS_PROCESSED, &processed);
            for (ALint i = 0; i < processed; ++i) {
                ALuint buffer = 0;
                alSourceUnqueueBuffers(s, 1, &buffer);
                if (st->Fill(buffer)) alSourceQueueBuffers(s, 1, &buffer);
            }
            ALint queued = 0, state = 0;
            alGetSourcei(s, AL_BUFFERS_QUEUED, &queued);
            alGetSourcei(s, AL_SOURCE_STATE, &state);
            // A long stall drains the queue and stops the voice; start it again where the stream is.
            if (state == AL_STOPPED && queued > 0 && !st->paused) alSourcePlay(s);
            if (queued == 0 && st->ended) Silence(static_cast<int>(v));
        }
    }

private:
    struct BufferEntry {
        std::shared_ptr<const AudioClip> clip;  // kept so the key's address stays this clip's
        ALuint buffer = 0;
    };
    bool Valid(int voice) const { return voice >= 0 && voice < static_cast<int>(sources_.size()); }
    ALuint Src(int voice) const { return sources_[static_cast<size_t>(voice)]; }

    // Stops the voice and detaches its buffers and stream.
    void Silence(int voice) {
        ALuint s = Src(voice);
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
        streams_[static_cast<size_t>(voice)].reset();
    }

    void StartStream(int voice, const std::shared_ptr<const AudioClip>& clip, float offset, bool loop) {
        auto st = std::make_unique<Stream>();
        st->clip = clip;
        st->loop = loop;
        SF_INFO info{};
        st->file = sf_open(clip->file().string().c_str(), SFM_READ, &info);
        if (!st->file || info.channels != clip->channels()) {
            Log::ErrorOnce("audio-stream:" + clip->path(), "audio: cannot stream \"" + clip->path() + "\"");
            return;
        }
        sf_count_t frame = static_cast<sf_count_t>(std::max(0.f, offset) * static_cast<float>(clip->frequency()));
        if (frame > 0 && frame < clip->samples()) sf_seek(st->file, frame, SEEK_SET);
        alGenBuffers(kStreamBuffers, st->buffers.data());
        ALuint s = Src(voice);
        alSourcei(s, AL_LOOPING, AL_FALSE);
        for (ALuint b : st->buffers)
            if (st->Fill(b)) alSourceQueueBuffers(s, 1, &b);
        alSourcePlay(s);
        streams_[static_cast<size_t>(voice)] = std::move(st);
    }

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
    std::vector<std::unique_ptr<Stream>> streams_;  // per voice; null unless it streams
    std::vector<int> free_;
    std::map<const AudioClip*, BufferEntry> buffers_;
};

}  // namespace

namespace {
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// While OpenAL looks for an output, its own log and ALSA's error printer stay quiet: a machine without a
// sound card then shows the game's one warning rather than the libraries' lines. A log level the user
// set is kept.
class QuietProbe {
public:
    QuietProbe() {
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        snd_lib_error_set_handler(&IgnoreAlsaError);
    }
    ~QuietProbe() { snd_lib_error_set_handler(nullptr); }
};
}  // namespace

std::unique_ptr<AudioDevice> OpenOpenAlDevice(std::string* error) {
    QuietProbe quiet;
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
