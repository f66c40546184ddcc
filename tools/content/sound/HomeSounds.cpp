// The home world's effects: furniture upgrade, area unlock, the characters' dialogue blips, the oven,
// coins, rewards and purchases. None is an AudioType member; the sound table lists them under "clips".
#include "Sounds.h"

namespace snd {

namespace {

Mono Finish(Mono x, double room, double peak) {
    if (room > 0) x = Room(x, room, 0.6, 0.25);
    FadeEdges(x, 0.001, 0.03);
    Normalise(x, peak);
    return x;
}

// A sparkling rise: a swish, a rising run of bells and a bright chord that rings out.
Mono FurnitureUpgrade() {
    Rng rng(301);
    Mono x;
    AddNoise(x, 0, 0.45, 0.35, 1800, 9000, 0.2, 0.12, rng);
    FmVoice bell{3.5, 1.8, 0.1, 0.002, 0.3, 0.08};
    const int run[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) AddFm(x, Samples(0.05 + i * 0.07), 0.5, NoteHz(run[i]), 0.4, bell);
    for (int n : {84, 88, 91})
        AddFm(x, Samples(0.42), 1.1, NoteHz(n), 0.3, FmVoice{3.0, 1.2, 0.2, 0.003, 0.6, 0.2});
    for (int i = 0; i < 10; ++i)
        AddFm(x, Samples(0.4 + rng.Uniform(0, 0.5)), 0.12, NoteHz(96 + rng.Int(0, 7)), 0.08,
              FmVoice{2.0, 1.0, 0.02, 0.001, 0.04, 0.02});
    return Finish(x, 0.25, 0.7);
}

// A cloud lifting: a soft low whoosh under a harp-like glissando and a warm pad.
Mono AreaUnlock() {
    Rng rng(311);
    Mono x;
    AddNoise(x, 0, 1.3, 0.4, 300, 2500, 0.5, 0.4, rng);
    FmVoice harp{1.0, 1.4, 0.15, 0.002, 0.5, 0.15};
    const int scale[] = {60, 62, 64, 67, 69, 72, 74, 76, 79, 81, 84, 86, 88};
    for (int i = 0; i < 13; ++i) AddFm(x, Samples(0.15 + i * 0.055), 0.8, NoteHz(scale[i]), 0.22, harp);
    for (int n : {60, 64, 67, 72}) AddPad(x, Samples(0.6), 1.1, NoteHz(n), 0.12, 0.3, 0.6);
    return Finish(x, 0.3, 0.7);
}

// One syllable of a character's gibberish: a buzzy voice through two vowel formants, at its own pitch.
Mono Blip(double pitch, double formant1, double formant2, double length, double brightness) {
    Mono src(Samples(length));
    double ph = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        const double t = double(i) / kRate;
        ph += 2 * kPi * pitch * (1 + 0.06 * std::sin(t * 30) - 0.08 * t / length) / kRate;
        const double v = std::sin(ph) + brightness * (0.5 * std::sin(2 * ph) + 0.3 * std::sin(3 * ph));
        src[i] = static_cast<float>(v * EnvASR(t, 0.006, length - 0.025, 0.018));
    }
    Mono a = src, b = src;
    BandPass(a, formant1, 4);
    BandPass(b, formant2, 5);
    Mono x(src.size());
    for (size_t i = 0; i < x.size(); ++i) x[i] = a[i] + 0.6f * b[i] + 0.15f * src[i];
    return Finish(x, 0.05, 0.5);
}

// The dog's blip: a short soft "wuff".
Mono Wuff() {
    Rng rng(321);
    Mono x;
    AddSweep(x, 0, 0.12, 420, 250, 0.06, 0.7, 0.004, 0.04);
    AddNoise(x, 0, 0.1, 0.35, 400, 1800, 0.005, 0.03, rng);
    Mono y = x;
    BandPass(y, 700, 2);
    MixInto(x, y, 0, 0.8);
    return Finish(x, 0.05, 0.5);
}

// The oven's timer: a round kitchen bell, struck twice.
Mono OvenDone() {
    Mono x;
    FmVoice bell{2.76, 2.2, 0.25, 0.001, 0.6, 0.2};
    AddFm(x, 0, 1.0, NoteHz(84), 0.55, bell);
    AddFm(x, Samples(0.28), 1.2, NoteHz(84), 0.45, bell);
    AddFm(x, 0, 0.9, NoteHz(96), 0.1, bell);
    return Finish(x, 0.2, 0.65);
}

// The oven door: a hinge creak and a warm puff.
Mono OvenOpen() {
    Rng rng(331);
    Mono x;
    AddSweep(x, 0, 0.3, 600, 820, 0.25, 0.25, 0.02, 0.2);
    AddNoise(x, Samples(0.12), 0.4, 0.45, 200, 1400, 0.05, 0.15, rng);
    AddSweep(x, Samples(0.12), 0.2, 160, 90, 0.1, 0.4, 0.005, 0.06);
    return Finish(x, 0.12, 0.55);
}

// A single coin landing on the counter.
Mono Coin() {
    Mono x;
    FmVoice metal{1.41, 2.5, 0.03, 0.0008, 0.12, 0.03};
    AddFm(x, 0, 0.3, NoteHz(91), 0.5, metal);
    AddFm(x, Samples(0.06), 0.35, NoteHz(96), 0.55, metal);
    return Finish(x, 0.1, 0.6);
}

// A small fanfare for a reward: up a major triad and a held chord with a sparkle.
Mono Reward() {
    Mono x;
    FmVoice brass{1.0, 2.5, 0.12, 0.01, 0.3, 0.06};
    const int notes[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) AddFm(x, Samples(i * 0.12), 0.25, NoteHz(notes[i]), 0.45, brass);
    for (int n : {72, 76, 79, 84})
        AddFm(x, Samples(0.36), 0.9, NoteHz(n), 0.22, FmVoice{1.0, 1.8, 0.2, 0.01, 0.5, 0.2});
    AddFm(x, Samples(0.4), 0.6, NoteHz(96), 0.12, FmVoice{3.5, 1.5, 0.1, 0.001, 0.3, 0.1});
    return Finish(x, 0.2, 0.7);
}

// The till: a drawer's clunk and a bright "ka-ching".
Mono Purchase() {
    Rng rng(341);
    Mono x;
    AddSweep(x, 0, 0.08, 300, 180, 0.04, 0.6, 0.002, 0.02);
    AddNoise(x, 0, 0.06, 0.3, 800, 3000, 0.002, 0.02, rng);
    FmVoice bell{3.5, 2.5, 0.08, 0.001, 0.35, 0.08};
    AddFm(x, Samples(0.09), 0.7, NoteHz(91), 0.45, bell);
    AddFm(x, Samples(0.09), 0.6, NoteHz(98), 0.3, bell);
    return Finish(x, 0.15, 0.65);
}

}  // namespace

std::vector<Effect> HomeEffects() {
    return {
        {"FurnitureUpgrade", FurnitureUpgrade(), 0.75, 0.0, 0.0},
        {"AreaUnlock", AreaUnlock(), 0.75, 0.0, 0.0},
        {"DialogueBlipZado", Blip(370, 750, 1900, 0.09, 0.6), 0.55, 0.1, 0.12},
        {"DialogueBlipPhillipe", Blip(190, 600, 1100, 0.1, 0.5), 0.55, 0.1, 0.1},
        {"DialogueBlipSheepie", Wuff(), 0.55, 0.1, 0.15},
        {"DialogueBlipXavier", Blip(140, 520, 950, 0.12, 0.9), 0.55, 0.1, 0.08},
        {"DialogueBlipSarah", Blip(430, 850, 2200, 0.07, 0.5), 0.55, 0.1, 0.12},
        {"DialogueBlipVeronica", Blip(300, 650, 1600, 0.11, 0.4), 0.55, 0.1, 0.1},
        {"OvenDone", OvenDone(), 0.75, 0.0, 0.0},
        {"OvenOpen", OvenOpen(), 0.65, 0.05, 0.05},
        {"Coin", Coin(), 0.6, 0.1, 0.1},
        {"Reward", Reward(), 0.75, 0.0, 0.0},
        {"Purchase", Purchase(), 0.7, 0.0, 0.0},
    };
}

}  // namespace snd
