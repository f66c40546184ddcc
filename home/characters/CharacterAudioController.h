#pragma once
// A character's sound table. The speech of the story asks it for its Say sound; the game plays no
// character sound of its own (the dialogue's blips come from the dialogue).

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace Tansy {

enum class CharacterSoundType { Say = 0, Cheer = 1, ConversationAdvance = 2, Rotate = 3 };
ENGINE_ENUM_NAMES(CharacterSoundType, Say, Cheer, ConversationAdvance, Rotate)

struct CharacterSound {
    CharacterSoundType soundType = CharacterSoundType::Say;
    std::shared_ptr<const engine::AudioClip> audioClip;

    template <class V>
    void Fields(V& v) {
        v("soundType", soundType);
        v("audioClip", audioClip);
    }
};

class CharacterAudioController : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::AudioClip>> footstepSounds;
    std::vector<CharacterSound> characterSounds;

    template <class V>
    void Fields(V& v) {
        v("footstepSounds", footstepSounds);
        v("characterSounds", characterSounds);
    }
    bool WantsUpdates() const override { return false; }

    void PlaySound(CharacterSoundType) {}
    // A hook for animation events.
    void PlayFootstep() {}
};

}  // namespace Tansy
