/*
 * Opens sound files with libsndfile in two stages: FromFile keeps only what the header says, and
 * Pcm decodes the samples on its first call. Load ties a game path to a clip and caches the
 * outcome, and the codec reads fields through it. FromPcm builds a clip that counts as decoded
 * from the start, so Pcm never looks for a file behind it.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

namespace {
// Never deleted, so clips are not destroyed during static destruction at exit.
std::map<std::string, std::shared_ptr<const AudioClip>>& Cache() {
    static auto* cache = new std::map<std::string, std::shared_ptr<const AudioClip>>;
    return *cache;
}
// Longer than any sound the game plays; refuses a corrupt header claiming hours of samples.
constexpr double kMaxSeconds = 30 * 60;
}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file, const std::string& gamePath,
                                               std::string* error) {
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.string().c_str(), SFM_READ, &info);
    if (!sf) {
        // No handle exists after a failed open, so the null argument asks for the library's last
        // open error.
        if (error) *error = sf_strerror(nullptr);
        return nullptr;
    }
    // The header facts are already in info, so closing here lets the checks below return without
    // releasing anything.
    sf_close(sf);
    if (info.channels < 1 || info.channels > 2) {
        if (error) *error = "has " + std::to_string(info.channels) + " channels (mono or stereo only)";
        return nullptr;
    }
    // The rate is tested first, which keeps the division from seeing zero. At 48000 Hz the limit
    // is 86,400,000 frames; one more is refused.
    if (info.samplerate <= 0 || info.frames < 0 ||
        static_cast<double>(info.frames) / info.samplerate > kMaxSeconds) {
        if (error) *error = "has a bad sample rate or length";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->file_ = file;
    clip->path_ = gamePath;
    // Audio/SFX/ButtonClick becomes ButtonClick; without a game path the file's own name is used.
    clip->name_ = std::filesystem::path(gamePath.empty() ? file.string() : gamePath).stem().string();
    clip->frequency_ = info.samplerate;
    clip->channels_ = info.channels;
    clip->frames_ = info.frames;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    auto file = Resources::Resolve(path, {".ogg", ".wav"});
    if (!file) {
        Log::ErrorOnce("audio-missing:" + path, "audio clip \"" + path + "\" not found");
    } else {
        std::string error;
        clip = FromFile(*file, path, &error);
        if (!clip) Log::ErrorOnce("audio-bad:" + path, "audio clip \"" + path + "\" cannot be read: " + error);
    }
    // A null clip is cached as well, so a failed path is not tried again before ClearCache.
    cache[path] = clip;
    return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

const std::vector<int16_t>& AudioClip::Pcm() const {
    if (decoded_) return pcm_;
    // Set before the file is opened, so a failed decode is not repeated and later calls return the
    // same empty vector.
    decoded_ = true;
    SF_INFO info{};
    SNDFILE* sf = sf_open(file_.string().c_str(), SFM_READ, &info);
    if (!sf) {
        Log::ErrorOnce("audio-decode:" + path_, "audio clip \"" + path_ + "\" cannot be decoded: " + sf_strerror(nullptr));
        return pcm_;
    }
    // The frame and channel counts come from the earlier header read; if the file now has another
    // channel count, the result stays empty.
    if (info.channels == channels_) {
        pcm_.resize(static_cast<size_t>(frames_) * static_cast<size_t>(channels_));
        sf_count_t got = sf_readf_short(sf, pcm_.data(), frames_);
        // Trims to what was really decoded, counted in frames: a stereo clip of 1000 frames gets
        // 2000 samples, and if 990 frames arrive 1980 remain.
        pcm_.resize(static_cast<size_t>(std::max<sf_count_t>(got, 0)) * static_cast<size_t>(channels_));
    }
    sf_close(sf);
    return pcm_;
}

void JsonCodec<std::shared_ptr<const AudioClip>>::Write(Json& out, const std::shared_ptr<const AudioClip>& clip) {
    out = clip ? Json(clip->path()) : Json(nullptr);
}

// On a value that is not a string the old clip stays; on a failed load it becomes null.
bool JsonCodec<std::shared_ptr<const AudioClip>>::Read(const Json& in, std::shared_ptr<const AudioClip>& clip,
                                                       ReadContext& ctx) {
    if (in.is_null() || (in.is_string() && in.get<std::string>().empty())) {
        clip = nullptr;
        return true;
    }
    if (!in.is_string()) {
        ctx.Error("expected an audio clip path");
        return false;
    }
    clip = AudioClip::Load(in.get<std::string>());
    if (!clip) {
        ctx.Error("audio clip \"" + in.get<std::string>() + "\" is missing or unreadable");
        return false;
    }
    return true;
}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, int frequency, int channels, std::vector<int16_t> pcm) {
    if (frequency <= 0 || channels <= 0) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    // Copied first, because the next line moves name away.
    clip->name_ = name;
    clip->path_ = std::move(name);
    clip->frequency_ = frequency;
    clip->channels_ = channels;
    // Must come before pcm is moved. An incomplete last frame is not counted: 2001 stereo samples
    // give 1000 frames.
    clip->frames_ = static_cast<long long>(pcm.size()) / channels;
    clip->pcm_ = std::move(pcm);
    // Keeps Pcm from trying to open the empty file path.
    clip->decoded_ = true;
    clip->inMemory_ = true;
    return clip;
}

}  // namespace engine
