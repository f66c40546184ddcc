// Music loops: a few bars of a cheerful arrangement, rendered longer than the loop and folded back so
// every ringing note and the room tail continue across the seam. The loop is an exact sample count.
#include "Sounds.h"

#include <algorithm>

namespace snd {

namespace {

struct Chord {
    int root;           // midi note of the root (around octave 3)
    bool minor;
};

struct Song {
    std::string name;
    double bpm;
    std::vector<Chord> bars;  // one chord per 4/4 bar
    int scaleRoot;            // tonic (midi) of the major scale the melody uses
    uint64_t seed;
    double energy;            // 0 calm .. 1 lively: drums, arpeggio density
    double volume;
};

std::vector<int> ChordTones(const Chord& c) { return {c.root, c.root + (c.minor ? 3 : 4), c.root + 7}; }

bool InScale(int note, int tonic) {
    static const bool major[12] = {1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1};
    return major[((note - tonic) % 12 + 12) % 12];
}

Stereo Render(const Song& s) {
    const double beat = 60.0 / s.bpm;
    const double beats = s.bars.size() * 4.0;
    const size_t length = static_cast<size_t>(std::llround(beats * beat * kRate));
    auto at = [&](double b) { return static_cast<size_t>(std::llround(b * beat * kRate)); };
    Rng rng(s.seed);

    Mono pad, bass, arp, melody, kick, shaker, rim;
    FmVoice marimba{4.0, 1.1, 0.025, 0.002, 0.16, 0.03};
    FmVoice bell{3.5, 1.6, 0.12, 0.002, 0.45, 0.12};
    FmVoice pluckBass{1.0, 1.2, 0.08, 0.004, 0.30, 0.05};

    int prevNote = s.scaleRoot + 12;
    for (size_t bar = 0; bar < s.bars.size(); ++bar) {
        const Chord& c = s.bars[bar];
        const double b0 = bar * 4.0;
        const auto tones = ChordTones(c);
        // Pad: the chord held over the bar, voiced around middle C.
        for (int t : tones) {
            int n = t + 12;
            while (n < 55) n += 12;
            AddPad(pad, at(b0), 4 * beat + 0.25, NoteHz(n), 0.075, 0.25, 0.6, 6, (t % 2) ? 4 : -4);
        }
        // Bass: root on 1, fifth on 3, a pickup before the next bar when lively.
        AddFm(bass, at(b0), beat * 1.8, NoteHz(c.root - 12), 0.38, pluckBass);
        AddFm(bass, at(b0 + 2), beat * 1.3, NoteHz(c.root - 5), 0.32, pluckBass);
        if (s.energy > 0.5) AddFm(bass, at(b0 + 3.5), beat * 0.5, NoteHz(c.root - 12), 0.24, pluckBass);
        // Arpeggio in eighths (or quarters when calm) over two octaves of chord tones.
        const double step = s.energy > 0.3 ? 0.5 : 1.0;
        const int pattern[] = {0, 1, 2, 3, 2, 1, 2, 3};
        for (int i = 0; i < int(4 / step); ++i) {
            int k = pattern[i % 8];
            int n = tones[k % 3] + 12 * (1 + k / 3);
            AddFm(arp, at(b0 + i * step), beat * 0.9, NoteHz(n + 12), (i % 2 ? 0.20 : 0.27), marimba);
        }
        // Melody: a few notes per bar, chord tones on strong beats, steps in the scale between.
        const double rhythms[][5] = {{0, 1, 1.5, 2, 3}, {0, 1.5, 2, 3, -1}, {0, 0.5, 1, 2.5, 3}, {0, 2, 3, -1, -1}};
        const auto& r = rhythms[(bar + s.seed) % 4];
        for (int i = 0; i < 5 && r[i] >= 0; ++i) {
            bool strong = r[i] == 0 || r[i] == 2;
            int n;
            if (strong) {
                // Nearest chord tone to the previous note.
                n = prevNote;
                int best = 1000;
                for (int t : tones)
                    for (int o = 48; o <= 96; o += 12) {
                        int cand = t % 12 + o;
                        if (std::abs(cand - prevNote) < best && cand >= s.scaleRoot + 7 && cand <= s.scaleRoot + 24)
                            best = std::abs(cand - prevNote), n = cand;
                    }
            } else {
                int dir = rng.Int(0, 1) ? 1 : -1;
                n = prevNote + dir;
                while (!InScale(n, s.scaleRoot)) n += dir;
                if (n > s.scaleRoot + 24 || n < s.scaleRoot + 7) {
                    n = prevNote - dir;
                    while (!InScale(n, s.scaleRoot)) n -= dir;
                }
            }
            double next = (i + 1 < 5 && r[i + 1] >= 0) ? r[i + 1] : 4.0;
            AddFm(melody, at(b0 + r[i]), (next - r[i]) * beat + 0.3, NoteHz(n + 12), 0.36, bell);
            prevNote = n;
        }
        // Drums.
        if (s.energy > 0.2) {
            for (double b : {0.0, 2.0}) AddSweep(kick, at(b0 + b), 0.25, 130, 48, 0.06, 0.6, 0.002, 0.09);
            if (s.energy > 0.6) AddSweep(kick, at(b0 + 2.75), 0.2, 130, 48, 0.06, 0.45, 0.002, 0.07);
            for (int i = 0; i < 8; ++i)
                AddNoise(shaker, at(b0 + i * 0.5), 0.07, (i % 2 ? 0.18 : 0.28) * s.energy, 5000, 12000, 0.004, 0.018,
                         rng);
            if (s.energy > 0.5)
                for (double b : {1.0, 3.0}) {
                    AddFm(rim, at(b0 + b), 0.08, 1800, 0.22, FmVoice{1.7, 2.0, 0.01, 0.0008, 0.018, 0.01});
                    AddNoise(rim, at(b0 + b), 0.1, 0.15, 1200, 6000, 0.002, 0.03, rng);
                }
        }
    }

    // Mix: make all parts the same length first so they fold alike.
    const size_t total = length + Samples(2.0);
    for (Mono* m : {&pad, &bass, &arp, &melody, &kick, &shaker, &rim}) m->resize(total, 0.f);
    LowPass(pad, 1800);
    LowPass(bass, 900);
    HighPass(shaker, 4000);
    Stereo mix(total);
    Pan(mix, pad, 0, 0.9, -0.25);
    Pan(mix, pad, 0, 0.9, 0.25);
    Pan(mix, bass, 0, 1.0, 0.0);
    Pan(mix, arp, 0, 0.9, -0.35);
    Pan(mix, melody, 0, 1.0, 0.2);
    Pan(mix, kick, 0, 0.8, 0.0);
    Pan(mix, shaker, 0, 0.7, 0.45);
    Pan(mix, rim, 0, 0.8, -0.2);
    // Room on a send of the melodic parts, slightly different per side for width.
    Mono send(total, 0.f);
    for (size_t i = 0; i < total; ++i) send[i] = arp[i] * 0.6f + melody[i] * 0.8f + pad[i] * 0.3f + rim[i] * 0.3f;
    Mono roomL = Room(send, 1.0, 1.0, 0.0), roomR = Room(send, 1.0, 1.07, 0.0);
    for (size_t i = 0; i < total; ++i) {
        mix.l[i] += roomL[i] * 0.22f;
        mix.r[i] += roomR[i] * 0.22f;
    }
    FoldLoop(mix.l, length);
    FoldLoop(mix.r, length);
    Normalise(mix, 0.8);
    return mix;
}

}  // namespace

std::vector<Loop> MusicLoops() {
    const std::vector<Song> songs = {
        {"MainMenuMusic", 96, {{48, false}, {45, true}, {41, false}, {43, false}}, 60, 3, 0.45, 0.55},
        // The map by day: calm, unhurried, a gentle pulse under the marimba.
        {"MapMusic", 116,
         {{41, false}, {38, true}, {46, false}, {48, false}, {41, false}, {45, true}, {46, false}, {48, false}}, 53, 5,
         0.3, 0.5},
        {"GameMusic", 140,
         {{43, false}, {38, false}, {40, true}, {36, false}, {43, false}, {38, false}, {36, false}, {38, false}}, 55, 8,
         0.8, 0.45},
        {"ChoiceMusic", 84, {{45, true}, {41, false}, {48, false}, {43, false}}, 60, 13, 0.15, 0.5},
    };
    std::vector<Loop> loops;
    for (const Song& s : songs) loops.push_back({s.name, Render(s), s.volume});
    return loops;
}

std::vector<Loop> ExtraLoops() {
    // The map in the evening: slower, softer, no drums, leaning on the relative minor.
    const Song evening{"MapMusicEvening", 84,
                       {{45, true}, {41, false}, {46, false}, {48, false}, {45, true}, {43, true}, {41, false},
                        {48, false}},
                       53, 21, 0.1, 0.45};
    return {{evening.name, Render(evening), evening.volume}};
}

}  // namespace snd
