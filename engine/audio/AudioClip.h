#pragma once
// Sound clips: WAV or OGG files under resources/ loaded by game path ("Audio/SFX/ButtonClick"). Loading
// reads only the header (length, rate, channels); short clips are decoded the first time a real device
// plays them and long ones are streamed, so headless runs never decode anything.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class AudioClip {
public:
    const std::string& name() const { return name_; }  // file name without extension
    const std::string& path() const { return path_; }  // game path it was loaded by
    float length() const { return frequency_ > 0 ? static_cast<float>(static_cast<double>(frames_) / frequency_) : 0.f; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    long long samples() const { return frames_; }  // sample frames per channel
    const std::filesystem::path& file() const { return file_; }
    // Long clips (music) are streamed from their file instead of being decoded whole.
    bool streams() const { return !inMemory_ && length() > kStreamAboveSeconds; }
    static constexpr float kStreamAboveSeconds = 10.f;

    // The clip at a game path, cached; nullptr (logged once) when missing or not a readable sound.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
    // Reads the header of a sound file; nullptr and the reason when it isn't one we can play.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file, const std::string& gamePath,
                                               std::string* error = nullptr);
    static void ClearCache();
    // A clip of samples made in memory (a video's sound track): 16-bit interleaved, never streamed.
    static std::shared_ptr<AudioClip> FromPcm(std::string name, int frequency, int channels, std::vector<int16_t> pcm);

    // 16-bit interleaved samples, decoded on first call and kept; empty when decoding fails.
    const std::vector<int16_t>& Pcm() const;

private:
    std::string name_, path_;
    std::filesystem::path file_;
    int frequency_ = 0;
    int channels_ = 0;
    long long frames_ = 0;
    mutable std::vector<int16_t> pcm_;
    mutable bool decoded_ = false;
    bool inMemory_ = false;
};

// A clip field is written as its game path: {"clip": "Audio/SFX/ButtonClick"}; null or "" for none.
template <>
struct JsonCodec<std::shared_ptr<const AudioClip>> {
    static void Write(Json& out, const std::shared_ptr<const AudioClip>& clip);
    static bool Read(const Json& in, std::shared_ptr<const AudioClip>& clip, ReadContext& ctx);
};

}  // namespace engine
