// A tiny sample synthesiser: oscillators, envelopes, filters and a room, all on float buffers.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;

struct Stereo {
    Mono l, r;
    explicit Stereo(size_t n = 0) : l(n, 0.f), r(n, 0.f) {}
    size_t size() const { return l.size(); }
};

inline size_t Samples(double seconds) { return static_cast<size_t>(std::llround(seconds * kRate)); }
inline double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Deterministic noise and choices.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t Next();
    double Uniform(double lo = 0, double hi = 1);
    int Int(int lo, int hiInclusive);

private:
    uint64_t s_;
};

// Envelope shapes; every envelope starts and ends at exactly zero so no clip clicks.
// Attack-decay: rises over `attack` seconds, then decays exponentially with time constant `decay`,
// and is faded to zero over the last `release` seconds of `length`.
double EnvAD(double t, double attack, double decay, double length, double release = 0.01);
// Attack-sustain-release: linear-ish (raised cosine) ramps.
double EnvASR(double t, double attack, double hold, double release);

// A sine voice whose frequency glides exponentially from f0 to f1 over `glide` seconds.
void AddSweep(Mono& out, size_t at, double seconds, double f0, double f1, double glide, double gain, double attack,
              double decay);

// Two-operator FM voice (bell, marimba, pluck): carrier f, modulator f*ratio, index decaying.
struct FmVoice {
    double ratio = 1.0;
    double index = 1.0;      // modulation index at the start
    double indexDecay = 0.2; // time constant of the index
    double attack = 0.003;
    double decay = 0.4;
    double release = 0.02;
};
void AddFm(Mono& out, size_t at, double seconds, double freq, double gain, const FmVoice& v);

// Soft additive saw (a few harmonics) with a slow envelope, for pads.
void AddPad(Mono& out, size_t at, double seconds, double freq, double gain, double attack, double release,
            int harmonics = 6, double detuneCents = 0);

// Band-passed noise burst.
void AddNoise(Mono& out, size_t at, double seconds, double gain, double lowHz, double highHz, double attack,
              double decay, Rng& rng);

// Filters in place.
void LowPass(Mono& x, double hz);
void HighPass(Mono& x, double hz);
// RBJ biquad band-pass (constant peak gain).
void BandPass(Mono& x, double hz, double q);

// A small Schroeder room; `wet` is the mix. The tail is `tail` seconds longer than the input.
Mono Room(const Mono& dry, double wet, double size, double tail);

// Mixing helpers.
void MixInto(Mono& dst, const Mono& src, size_t at, double gain);
void Pan(Stereo& dst, const Mono& src, size_t at, double gain, double pan);  // pan -1 left .. 1 right
void Normalise(Mono& x, double peak);
void Normalise(Stereo& x, double peak);
// Short raised-cosine fades at both ends.
void FadeEdges(Mono& x, double inSeconds, double outSeconds);

// Folds everything past `length` back onto the start, so a loop's ringing tail continues across the seam.
void FoldLoop(Mono& x, size_t length);

void WriteWav(const std::filesystem::path& file, const Mono& x);
// Writes OGG Vorbis when the library can, else WAV; returns the extension used (".ogg" or ".wav").
std::string WriteMusic(const std::filesystem::path& stem, const Stereo& x);

}  // namespace snd
