/*
 * Builds sounds from sines and noise in float buffers and saves them through libsndfile. The Add
 * functions sum a shaped voice into a buffer at a sample offset, lengthening it when needed, so
 * voices can be layered in one buffer. Filters, fades and normalising then rework a buffer in
 * place, while Room returns a new, longer one. Random numbers come from a seeded generator the
 * caller passes along, so the order of noise calls affects the result.
 */
#include "Synth.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace snd {

// SplitMix64: the state steps by a fixed constant and the output is a scrambled copy of it, so a
// seed gives the same sequence on every platform.
uint64_t Rng::Next() {
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits fill a double's mantissa; dividing by 2^53 gives a value from 0 up to but not
// including 1.
double Rng::Uniform(double lo, double hi) { return lo + (hi - lo) * ((Next() >> 11) * (1.0 / 9007199254740992.0)); }

// Needs hiInclusive >= lo. Int(0, 7) takes the remainder by 8 and so can return both 0 and 7.
int Rng::Int(int lo, int hiInclusive) { return lo + static_cast<int>(Next() % uint64_t(hiInclusive - lo + 1)); }

// Half a cosine wave from 0 to 1, flat at both ends so that fades begin and end without a corner;
// input outside 0..1 is clamped.
static double SmoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(kPi * x);
}

// The release overlaps the last part of length instead of extending it. With attack 0.01 and decay
// 0.05, the level at t = 0.06 is exp(-1), about 0.37, before any release.
double EnvAD(double t, double attack, double decay, double length, double release) {
    if (t < 0 || t >= length) return 0.0;
    double a = attack > 0 ? SmoothStep(t / attack) : 1.0;
    double d = t > attack ? std::exp(-(t - attack) / decay) : 1.0;
    double r = release > 0 ? SmoothStep((length - t) / release) : 1.0;
    return a * d * r;
}

// Here the release comes after the hold, so the total is the sum of the three times. A zero attack
// or release never reaches its division, because the earlier tests return first.
double EnvASR(double t, double attack, double hold, double release) {
    if (t < 0 || t >= attack + hold + release) return 0.0;
    if (t < attack) return SmoothStep(t / attack);
    if (t < attack + hold) return 1.0;
    return SmoothStep(1.0 - (t - attack - hold) / release);
}

static void Grow(Mono& out, size_t end) {
    if (out.size() < end) out.resize(end, 0.f);
}

void AddSweep(Mono& out, size_t at, double seconds, double f0, double f1, double glide, double gain, double attack,
              double decay) {
    const size_t n = Samples(seconds);
    Grow(out, at + n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        // The glide is exponential, covering equal musical intervals in equal times: from 1250 to
        // 780 Hz over 0.03 s it passes about 987 Hz at 0.015 s, then stays at 780. Both
        // frequencies must be positive.
        double k = glide > 0 ? std::min(1.0, t / glide) : 1.0;
        double f = f0 * std::pow(f1 / f0, k);
        // Summing phase step by step keeps the wave continuous while the frequency changes.
        phase += 2 * kPi * f / kRate;
        out[at + i] += static_cast<float>(gain * EnvAD(t, attack, decay, seconds) * std::sin(phase));
    }
}

void AddFm(Mono& out, size_t at, double seconds, double freq, double gain, const FmVoice& v) {
    const size_t n = Samples(seconds);
    Grow(out, at + n);
    double pc = 0, pm = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        // The modulation fades with time, so a note starts bright and settles towards a plain
        // sine. Whole-number ratios give harmonic partials; one such as 1.41 sounds metallic.
        double index = v.index * std::exp(-t / v.indexDecay);
        pm += 2 * kPi * freq * v.ratio / kRate;
        pc += 2 * kPi * freq / kRate;
        double s = std::sin(pc + index * std::sin(pm));
        out[at + i] += static_cast<float>(gain * EnvAD(t, v.attack, v.decay, seconds, v.release) * s);
    }
}

void AddPad(Mono& out, size_t at, double seconds, double freq, double gain, double attack, double release,
            int harmonics, double detuneCents) {
    const size_t n = Samples(seconds);
    Grow(out, at + n);
    // 1200 cents make an octave, so 4 cents raise the pitch by about 0.23 percent.
    const double f = freq * std::pow(2.0, detuneCents / 1200.0);
    std::vector<double> ph(harmonics, 0.0);
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / kRate;
        double env = EnvASR(t, attack, std::max(0.0, seconds - attack - release), release);
        double s = 0;
        for (int h = 1; h <= harmonics; ++h) {
            // Harmonics rise in frequency, so once one is above 12 kHz the rest are too.
            if (f * h > 12000) break;
            ph[h - 1] += 2 * kPi * f * h / kRate;
            s += std::sin(ph[h - 1]) / (h * h * 0.6 + 0.4);  // steeper than a saw: soft and round
        }
        out[at + i] += static_cast<float>(gain * env * s);
    }
}

void AddNoise(Mono& out, size_t at, double seconds, double gain, double lowHz, double highHz, double attack,
              double decay, Rng& rng) {
    // A separate buffer lets the filters shape this burst without touching what is already in out.
    Mono burst(Samples(seconds));
    for (size_t i = 0; i < burst.size(); ++i) {
        double t = double(i) / kRate;
        burst[i] = static_cast<float>(rng.Uniform(-1, 1) * EnvAD(t, attack, decay, seconds));
    }
    if (highHz > 0) LowPass(burst, highHz);
    if (lowHz > 0) HighPass(burst, lowHz);
    MixInto(out, burst, at, gain);
}

// Two one-pole passes in a row give a steeper slope than one; y restarts at zero so the second
// pass does not inherit the first one's state.
void LowPass(Mono& x, double hz) {
    const double a = 1.0 - std::exp(-2 * kPi * hz / kRate);
    double y = 0;
    for (int pass = 0; pass < 2; ++pass) {
        y = 0;
        for (float& s : x) s = static_cast<float>(y += a * (s - y));
    }
}

// Subtracts a one-pole low-pass from the signal; being a single pass, its slope is gentler than
// LowPass.
void HighPass(Mono& x, double hz) {
    const double a = 1.0 - std::exp(-2 * kPi * hz / kRate);
    double low = 0;
    for (float& s : x) {
        low += a * (s - low);
        s = static_cast<float>(s - low);
    }
}

// Two-pole resonant filter with unity gain at hz; a higher q narrows the band. hz must lie between
// zero and half the sample rate.
void BandPass(Mono& x, double hz, double q) {
    const double w = 2 * kPi * hz / kRate, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
    const double b0 = alpha, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& s : x) {
        double y = (b0 * s + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = x1;
        // The input is saved before s is overwritten with the output below.
        x1 = s;
        y2 = y1;
        y1 = y;
        s = static_cast<float>(y);
    }
}

// With wet at 1 the result is reverb alone, which suits a separate send. The size must leave every
// delay at least one sample long; 0.55 turns 1557 into 856.
Mono Room(const Mono& dry, double wet, double size, double tail) {
    // Four damped combs into two all-passes (Schroeder), lengths scaled by size.
    const int combs[4] = {1557, 1617, 1491, 1422};
    const int allp[2] = {225, 556};
    const size_t n = dry.size() + Samples(tail);
    Mono in(dry);
    // The added silence gives the echoes time to ring on after the dry sound ends.
    in.resize(n, 0.f);
    Mono acc(n, 0.f);
    for (int c : combs) {
        const size_t len = static_cast<size_t>(c * size);
        std::vector<double> buf(len, 0.0);
        double filt = 0;
        size_t idx = 0;
        for (size_t i = 0; i < n; ++i) {
            double out = buf[idx];
            filt = out * 0.7 + filt * 0.3;  // damping
            // The damping filter passes at most the full level, so the 0.80 feedback makes every
            // echo weaker than the last, with highs fading fastest.
            buf[idx] = in[i] + filt * 0.80;
            acc[i] += static_cast<float>(out * 0.25);
            if (++idx == len) idx = 0;
        }
    }
    // Unlike the combs, which are summed side by side, these run one after the other on acc.
    for (int a : allp) {
        const size_t len = static_cast<size_t>(a * size);
        std::vector<double> buf(len, 0.0);
        size_t idx = 0;
        for (size_t i = 0; i < n; ++i) {
            double b = buf[idx];
            double v = acc[i];
            buf[idx] = v + b * 0.5;
            acc[i] = static_cast<float>(b - v);
            if (++idx == len) idx = 0;
        }
    }
    Mono out(n);
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<float>(in[i] * (1 - wet) + acc[i] * wet);
    return out;
}

void MixInto(Mono& dst, const Mono& src, size_t at, double gain) {
    Grow(dst, at + src.size());
    for (size_t i = 0; i < src.size(); ++i) dst[at + i] += static_cast<float>(src[i] * gain);
}

void Pan(Stereo& dst, const Mono& src, size_t at, double gain, double pan) {
    // Pan runs from -1 (left) to 1 (right). At 0 both sides get about 0.707 of the gain, so the
    // summed power stays constant across the range.
    const double a = (pan + 1) * kPi / 4;  // equal power
    const double gl = std::cos(a) * gain, gr = std::sin(a) * gain;
    if (dst.size() < at + src.size()) {
        dst.l.resize(at + src.size(), 0.f);
        dst.r.resize(at + src.size(), 0.f);
    }
    for (size_t i = 0; i < src.size(); ++i) {
        dst.l[at + i] += static_cast<float>(src[i] * gl);
        dst.r[at + i] += static_cast<float>(src[i] * gr);
    }
}

void Normalise(Mono& x, double peak) {
    float m = 0;
    for (float s : x) m = std::max(m, std::abs(s));
    // Silence is left alone, which avoids dividing by zero.
    if (m > 0)
        for (float& s : x) s = static_cast<float>(s * peak / m);
}

void Normalise(Stereo& x, double peak) {
    float m = 0;
    // One peak shared by both channels preserves the left-right balance.
    for (size_t i = 0; i < x.size(); ++i) m = std::max({m, std::abs(x.l[i]), std::abs(x.r[i])});
    if (m > 0)
        for (size_t i = 0; i < x.size(); ++i) {
            x.l[i] = static_cast<float>(x.l[i] * peak / m);
            x.r[i] = static_cast<float>(x.r[i] * peak / m);
        }
}

void FadeEdges(Mono& x, double inSeconds, double outSeconds) {
    // Fades are capped at the buffer length; in a very short sound they overlap and multiply.
    const size_t a = std::min(x.size(), Samples(inSeconds)), b = std::min(x.size(), Samples(outSeconds));
    for (size_t i = 0; i < a; ++i) x[i] = static_cast<float>(x[i] * SmoothStep(double(i) / a));
    for (size_t i = 0; i < b; ++i) x[x.size() - 1 - i] = static_cast<float>(x[x.size() - 1 - i] * SmoothStep(double(i) / b));
    // Forces silent ends even when a fade rounds down to no samples.
    if (!x.empty()) x.front() = 0.f, x.back() = 0.f;
}

void FoldLoop(Mono& x, size_t length) {
    // With length 100, sample 230 is added to sample 30. Overlaps can raise the peak, so normalise
    // after folding. length must not be zero when x has samples.
    for (size_t i = length; i < x.size(); ++i) x[i % length] += x[i];
    x.resize(length, 0.f);
}

static void Write(const std::filesystem::path& file, int format, int channels, const std::vector<float>& interleaved,
                  double quality = -1) {
    std::filesystem::create_directories(file.parent_path());
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!f) throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(nullptr));
    // libsndfile accepts the quality only before the first audio is written; a negative value
    // keeps its default.
    if (quality >= 0) sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    // Clip rather than wrap if a sample strays past full scale.
    int clip = SF_TRUE;
    sf_command(f, SFC_SET_CLIPPING, &clip, sizeof(clip));
    sf_count_t frames = static_cast<sf_count_t>(interleaved.size() / channels);
    sf_count_t written = sf_writef_float(f, interleaved.data(), frames);
    sf_close(f);
    // Checked after closing, so the handle is released even when this throws.
    if (written != frames) throw std::runtime_error("short write to " + file.string());
}

void WriteWav(const std::filesystem::path& file, const Mono& x) {
    Write(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, x);
}

// libsndfile picks a random Ogg stream serial number; fixing it (and each page's checksum) keeps the
// generated files identical from run to run.
static void FixOggSerial(const std::filesystem::path& file, uint32_t serial) {
    std::vector<unsigned char> data;
    {
        std::ifstream in(file, std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static uint32_t table[256];
    // Entry 1 is nonzero once the table is filled, so it doubles as the built flag.
    if (!table[1])
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            table[i] = r;
        }
    size_t pos = 0;
    while (pos + 27 <= data.size()) {
        if (std::memcmp(&data[pos], "OggS", 4) != 0) throw std::runtime_error("bad ogg page in " + file.string());
        // A page is a 27-byte header, a table of segment sizes and the body. Segments of 255, 255
        // and 10 bytes make 27 + 3 + 520 = 550 bytes.
        const size_t segments = data[pos + 26];
        if (pos + 27 + segments > data.size()) throw std::runtime_error("truncated ogg page in " + file.string());
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += data[pos + 27 + i];
        const size_t len = 27 + segments + body;
        if (pos + len > data.size()) throw std::runtime_error("truncated ogg page in " + file.string());
        for (int i = 0; i < 4; ++i) data[pos + 14 + i] = static_cast<unsigned char>(serial >> (8 * i));
        // The Ogg checksum is computed with its own field zeroed, and after the serial is in
        // place.
        for (int i = 0; i < 4; ++i) data[pos + 22 + i] = 0;
        uint32_t crc = 0;
        for (size_t i = 0; i < len; ++i) crc = (crc << 8) ^ table[((crc >> 24) & 0xFF) ^ data[pos + i]];
        for (int i = 0; i < 4; ++i) data[pos + 22 + i] = static_cast<unsigned char>(crc >> (8 * i));
        pos += len;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!out) throw std::runtime_error("cannot rewrite " + file.string());
}

std::string WriteMusic(const std::filesystem::path& stem, const Stereo& x) {
    std::vector<float> inter(x.size() * 2);
    for (size_t i = 0; i < x.size(); ++i) inter[2 * i] = x.l[i], inter[2 * i + 1] = x.r[i];
    SF_INFO probe{};
    probe.samplerate = kRate;
    probe.channels = 2;
    probe.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    // Vorbis support depends on how libsndfile was built; without it the loop is saved as 16-bit
    // WAV.
    if (sf_format_check(&probe)) {
        auto file = stem;
        file += ".ogg";
        Write(file, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, inter, 0.45);
        uint32_t serial = 0x7A4E5359;  // a fixed value per file, derived from its name
        for (char ch : stem.filename().string()) serial = serial * 31 + static_cast<unsigned char>(ch);
        FixOggSerial(file, serial);
        return ".ogg";
    }
    auto file = stem;
    file += ".wav";
    Write(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, inter);
    return ".wav";
}

}  // namespace snd
