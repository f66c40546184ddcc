// The game's sound set: the effects and the music loops the sound table names.
#pragma once

#include "Synth.h"

#include <string>
#include <vector>

namespace snd {

struct Effect {
    std::string name;       // the AudioType member (or clip) name, also the file name
    Mono samples;
    double volume;          // default volume in the sound table
    double volumeVariance;
    double pitchVariance;
};

struct Loop {
    std::string name;
    Stereo samples;
    double volume;
};

std::vector<Effect> Effects();  // one per AudioType effect member
std::vector<Effect> Jingles();  // level won / lost, rewards; not AudioType members
std::vector<Loop> MusicLoops(); // one per AudioType music member
std::vector<Effect> HomeEffects();  // the home world's effects, not AudioType members
std::vector<Loop> ExtraLoops();     // loops not tied to an AudioType member: the map's evening music

}  // namespace snd
