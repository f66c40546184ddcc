// tansy_sound: synthesises the game's sounds into resources/Audio and writes the sound table.
//   tansy_sound [--resources DIR]
#include "Sounds.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

// Renders and writes each sound as it walks the lists, and writes the table last, so a failure
// while rendering leaves new audio files beside an untouched table. Exit codes are 0 for success,
// 1 for an exception from synthesis or writing, and 2 for bad arguments.
int main(int argc, char** argv) {
    std::filesystem::path resources = std::filesystem::path(TANSY_SOURCE_DIR) / "resources";
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        // A trailing --resources with no directory after it fails this test and ends in the usage
        // message; if the flag is repeated, the last one wins.
        if (flag == "--resources" && i + 1 < argc) {
            resources = argv[++i];
        } else {
            std::cerr << "usage: tansy_sound [--resources DIR]\n";
            return 2;
        }
    }
    try {
        // ordered_json keeps keys in insertion order, so the table's layout follows the order of
        // the lists.
        nlohmann::ordered_json table;
        table["about"] = "Sound table of the audio manager: AudioType member name -> clip (game path without "
                         "extension) and the Sound entry's settings. See tools/content/art/README.md.";
        nlohmann::ordered_json sounds = nlohmann::ordered_json::object();
        for (const snd::Loop& loop : snd::MusicLoops()) {
            const std::string clip = "Audio/Music/" + loop.name;
            // clip has no extension because WriteMusic appends the one it picks; the table holds
            // the same path whether that was .ogg or .wav.
            snd::WriteMusic(resources / clip, loop.samples);
            sounds[loop.name] = {{"clip", clip},           {"volume", loop.volume}, {"volumeVariance", 0.0},
                                 {"pitch", 1.0},           {"pitchVariance", 0.0},  {"loop", true},
                                 {"mixerGroup", "Music"}};
        }
        for (const snd::Effect& fx : snd::Effects()) {
            const std::string clip = "Audio/SFX/" + fx.name;
            snd::WriteWav(resources / (clip + ".wav"), fx.samples);
            sounds[fx.name] = {{"clip", clip},           {"volume", fx.volume},
                               {"volumeVariance", fx.volumeVariance},
                               {"pitch", 1.0},           {"pitchVariance", fx.pitchVariance},
                               {"loop", false},          {"mixerGroup", "SFX"}};
        }
        table["sounds"] = sounds;
        nlohmann::ordered_json clips = nlohmann::ordered_json::object();
        for (const snd::Effect& fx : snd::Jingles()) {
            const std::string clip = "Audio/SFX/" + fx.name;
            snd::WriteWav(resources / (clip + ".wav"), fx.samples);
            // Only the volume is carried over here; variances given in Jingles() do not reach the
            // table.
            clips[fx.name] = {{"clip", clip}, {"volume", fx.volume}};
        }
        for (const snd::Effect& fx : snd::HomeEffects()) {
            const std::string clip = "Audio/SFX/Home/" + fx.name;
            snd::WriteWav(resources / (clip + ".wav"), fx.samples);
            clips[fx.name] = {{"clip", clip},
                              {"volume", fx.volume},
                              {"volumeVariance", fx.volumeVariance},
                              {"pitchVariance", fx.pitchVariance},
                              {"loop", false},
                              {"mixerGroup", "SFX"}};
        }
        for (const snd::Loop& loop : snd::ExtraLoops()) {
            const std::string clip = "Audio/Music/" + loop.name;
            snd::WriteMusic(resources / clip, loop.samples);
            clips[loop.name] = {{"clip", clip}, {"volume", loop.volume}, {"loop", true}, {"mixerGroup", "Music"}};
        }
        table["clips"] = clips;
        // ofstream creates no directories; Audio exists by now because the writers above created
        // the parents of their files.
        std::ofstream f(resources / "Audio/SoundTable.json");
        f << table.dump(2) << "\n";
        // A stream that failed to open stays failed, so this test covers the opening as well as
        // the write.
        if (!f) throw std::runtime_error("cannot write the sound table");
    } catch (const std::exception& e) {
        std::cerr << "tansy_sound: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
