// Sound effects: short, soft, rounded; each starts and ends at silence.
#include "Sounds.h"

namespace snd {

namespace {

// Finishes an effect: a touch of room, gentle level and click-free ends.
Mono Finish(Mono x, double room = 0.12, double peak = 0.7) {
    if (room > 0) x = Room(x, room, 0.55, 0.18);
    FadeEdges(x, 0.001, 0.02);
    Normalise(x, peak);
    return x;
}

Mono ButtonClick() {
    Mono x;
    // A soft wooden "tok": a falling sine with a faint bright tick on top.
    AddSweep(x, 0, 0.09, 1250, 780, 0.03, 0.8, 0.0015, 0.022);
    AddSweep(x, 0, 0.04, 2600, 2400, 0.02, 0.18, 0.0005, 0.006);
    return Finish(x, 0.08, 0.55);
}

Mono ButtonCancelClick() {
    Mono x;
    AddSweep(x, 0, 0.07, 820, 620, 0.04, 0.7, 0.0015, 0.02);
    AddSweep(x, Samples(0.055), 0.09, 600, 430, 0.05, 0.6, 0.0015, 0.025);
    return Finish(x, 0.08, 0.5);
}

Mono DialogueSpeak() {
    // Three tiny syllables of gibberish: a buzzy pulse through moving vowel formants.
    Rng rng(71);
    Mono x;
    const double syllables[][3] = {{0.0, 330, 0.07}, {0.085, 370, 0.06}, {0.16, 300, 0.09}};
    const double formants[][2] = {{700, 1200}, {400, 2000}, {600, 1000}};
    for (int s = 0; s < 3; ++s) {
        Mono src(Samples(syllables[s][2]));
        double ph = 0;
        for (size_t i = 0; i < src.size(); ++i) {
            double t = double(i) / kRate;
            ph += 2 * kPi * syllables[s][1] * (1 + 0.04 * std::sin(t * 40)) / kRate;
            double pulse = std::sin(ph) + 0.5 * std::sin(2 * ph) + 0.3 * std::sin(3 * ph) + 0.2 * std::sin(4 * ph);
            src[i] = static_cast<float>(pulse * EnvASR(t, 0.008, syllables[s][2] - 0.03, 0.022));
        }
        Mono a = src, b = src;
        BandPass(a, formants[s][0], 4);
        BandPass(b, formants[s][1], 5);
        Mono v(src.size());
        for (size_t i = 0; i < v.size(); ++i) v[i] = a[i] + 0.5f * b[i];
        MixInto(x, v, Samples(syllables[s][0]), 1.0);
    }
    (void)rng;
    return Finish(x, 0.1, 0.5);
}

Mono ShooterShoot() {
    // A soft "fwup": air through a tube rising in pitch, and a low puff.
    Rng rng(11);
    Mono x, air(Samples(0.2));
    double ph = 0;
    for (size_t i = 0; i < air.size(); ++i) {
        double t = double(i) / kRate;
        air[i] = static_cast<float>(rng.Uniform(-1, 1) * EnvAD(t, 0.01, 0.05, 0.2));
        ph += 0;
    }
    // Sweep the band upwards by filtering short blocks at rising centres.
    Mono swept(air.size(), 0.f);
    const size_t block = 512;
    for (size_t b = 0; b < air.size(); b += block / 2) {
        Mono piece(air.begin() + b, air.begin() + std::min(air.size(), b + block));
        double c = 600 * std::pow(5.0, double(b) / air.size());
        BandPass(piece, c, 2.5);
        for (size_t i = 0; i < piece.size(); ++i) {
            double w = 0.5 - 0.5 * std::cos(2 * kPi * i / (block - 1));
            swept[b + i] += static_cast<float>(piece[i] * w);
        }
    }
    MixInto(x, swept, 0, 1.6);
    AddSweep(x, 0, 0.14, 190, 95, 0.08, 0.9, 0.002, 0.04);
    AddSweep(x, Samples(0.01), 0.12, 520, 1040, 0.09, 0.18, 0.004, 0.04);
    return Finish(x, 0.1, 0.7);
}

Mono MarbleHit() {
    // Glass on glass: two inharmonic partials that die fast, over a small knock.
    Mono x;
    FmVoice glass{1.41, 1.2, 0.01, 0.0008, 0.035, 0.01};
    AddFm(x, 0, 0.16, 2350, 0.55, glass);
    AddFm(x, 0, 0.12, 3610, 0.3, glass);
    AddSweep(x, 0, 0.06, 240, 160, 0.03, 0.6, 0.001, 0.012);
    return Finish(x, 0.1, 0.65);
}

Mono MarblePop() {
    // A bubbly pop that rises, with a sparkle after it.
    Mono x;
    AddSweep(x, 0, 0.12, 380, 1300, 0.05, 0.9, 0.002, 0.03);
    FmVoice sparkle{3.0, 1.5, 0.05, 0.002, 0.12, 0.03};
    AddFm(x, Samples(0.035), 0.25, 1568, 0.3, sparkle);
    return Finish(x, 0.15, 0.65);
}

Mono ShooterSwap() {
    // Two quick marimba notes, a fifth apart, over a soft swish.
    Rng rng(23);
    Mono x;
    FmVoice marimba{4.0, 0.9, 0.02, 0.002, 0.07, 0.02};
    AddFm(x, 0, 0.12, NoteHz(76), 0.6, marimba);
    AddFm(x, Samples(0.07), 0.16, NoteHz(83), 0.6, marimba);
    AddNoise(x, 0, 0.18, 0.25, 1500, 5000, 0.04, 0.05, rng);
    return Finish(x, 0.12, 0.6);
}

Mono EndLevelCoin() {
    // The classic two-note coin in soft bells.
    Mono x;
    FmVoice bell{3.5, 2.0, 0.08, 0.001, 0.18, 0.05};
    AddFm(x, 0, 0.12, NoteHz(83), 0.55, bell);
    AddFm(x, Samples(0.075), 0.45, NoteHz(88), 0.6, bell);
    return Finish(x, 0.15, 0.6);
}

Mono EndLevelCoinReachedHUD() {
    Mono x;
    FmVoice bell{2.0, 1.4, 0.05, 0.001, 0.09, 0.04};
    AddFm(x, 0, 0.28, NoteHz(91), 0.5, bell);
    AddFm(x, 0, 0.2, NoteHz(98), 0.18, bell);
    return Finish(x, 0.12, 0.5);
}

Mono LevelWin() {
    // A bright rising arpeggio that lands on a held chord.
    Mono x;
    FmVoice bell{3.0, 1.6, 0.1, 0.002, 0.35, 0.1};
    FmVoice marimba{4.0, 1.0, 0.03, 0.002, 0.12, 0.03};
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        AddFm(x, Samples(i * 0.11), 0.35, NoteHz(notes[i]), 0.5, marimba);
        AddFm(x, Samples(i * 0.11), 0.5, NoteHz(notes[i] + 12), 0.15, bell);
    }
    for (int n : {72, 76, 79, 84}) AddFm(x, Samples(0.46), 1.2, NoteHz(n), 0.28, bell);
    AddPad(x, Samples(0.44), 1.25, NoteHz(60), 0.2, 0.05, 0.8);
    return Finish(x, 0.25, 0.7);
}

Mono LevelLose() {
    // A gentle falling phrase, more "oh well" than failure.
    Mono x;
    FmVoice pluck{2.0, 0.8, 0.05, 0.003, 0.25, 0.06};
    const int notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) AddFm(x, Samples(i * 0.22), i == 3 ? 0.9 : 0.35, NoteHz(notes[i]), 0.55, pluck);
    AddPad(x, Samples(0.66), 0.9, NoteHz(52), 0.25, 0.05, 0.6);
    AddPad(x, Samples(0.66), 0.9, NoteHz(59), 0.15, 0.05, 0.6);
    return Finish(x, 0.25, 0.6);
}

Mono RewardClaim() {
    // A quick sparkling run up to a bright held note: something was given.
    Mono x;
    FmVoice bell{3.0, 1.8, 0.06, 0.001, 0.2, 0.06};
    const int notes[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i) AddFm(x, Samples(i * 0.06), 0.22, NoteHz(notes[i]), 0.42, bell);
    AddFm(x, Samples(0.24), 0.5, NoteHz(95), 0.35, bell);
    Rng rng(211);
    AddNoise(x, 0, 0.3, 0.06, 5000, 11000, 0.01, 0.2, rng);
    return Finish(x, 0.2, 0.6);
}

Mono CoinsCollected() {
    // A small handful of coins landing: three quick bells, each a little higher.
    Mono x;
    FmVoice bell{3.5, 2.0, 0.06, 0.001, 0.12, 0.04};
    AddFm(x, 0, 0.1, NoteHz(88), 0.45, bell);
    AddFm(x, Samples(0.05), 0.1, NoteHz(91), 0.42, bell);
    AddFm(x, Samples(0.1), 0.22, NoteHz(96), 0.45, bell);
    return Finish(x, 0.12, 0.55);
}

}  // namespace

std::vector<Effect> Effects() {
    return {
        {"ButtonClick", ButtonClick(), 0.7, 0.05, 0.06},
        {"ButtonCancelClick", ButtonCancelClick(), 0.7, 0.05, 0.05},
        {"DialogueSpeak", DialogueSpeak(), 0.6, 0.1, 0.15},
        {"ShooterShoot", ShooterShoot(), 0.7, 0.1, 0.08},
        {"MarbleHit", MarbleHit(), 0.6, 0.1, 0.12},
        {"MarblePop", MarblePop(), 0.75, 0.1, 0.1},
        {"ShooterSwap", ShooterSwap(), 0.6, 0.05, 0.05},
        {"EndLevelCoin", EndLevelCoin(), 0.7, 0.05, 0.08},
        {"EndLevelCoinReachedHUD", EndLevelCoinReachedHUD(), 0.6, 0.05, 0.1},
    };
}

std::vector<Effect> Jingles() {
    return {
        {"LevelWin", LevelWin(), 0.8, 0.0, 0.0},
        {"LevelLose", LevelLose(), 0.8, 0.0, 0.0},
        {"RewardClaim", RewardClaim(), 0.7, 0.0, 0.0},
        {"CoinsCollected", CoinsCollected(), 0.65, 0.0, 0.0},
    };
}

}  // namespace snd
