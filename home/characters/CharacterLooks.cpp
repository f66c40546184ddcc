/*
 * Loads a character's clips once from the shipped art table and shows one sprite at a time, picked
 * by clip time and facing. Awake loads the clips and starts the default one; after that Update
 * feeds the frame time to Step, which moves the clip on or falls back to the default. Play,
 * SetOrientation and Step all draw through Show, which alone sets the renderer's sprite.
 */
#include "home/characters/CharacterLooks.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "home/characters/CharacterArt.h"

namespace Tansy {

void CharacterLooks::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    Load();
    if (state_.empty() && HasState(defaultState)) Play(defaultState);
}

void CharacterLooks::Load() {
    if (loaded_) return;
    // Set before the lookup, so a character with no art is logged once and not looked up again.
    loaded_ = true;
    const CharacterArtEntry* entry = CharacterArt::Shipped().Find(character);
    if (!entry) {
        engine::Log::Error("CharacterLooks {}: no art for \"{}\"", name(), character);
        return;
    }
    for (const auto& [clipName, art] : entry->clips) {
        Clip clip;
        clip.frames = engine::Sprite::LoadSheet(art.sheet);
        clip.framesPerRow = std::max(1, art.frames);
        clip.fps = art.fps > 0 ? art.fps : 10.f;
        clip.loop = art.loop;
        // Without a length of its own a clip lasts one pass of its row: 12 frames at 10 fps give
        // 1.2 seconds.
        clip.length = art.length > 0 ? art.length : static_cast<float>(clip.framesPerRow) / clip.fps;
        // Show indexes eight full rows without checking, so a short sheet is left out and its
        // state counts as unknown.
        if (clip.frames.size() < static_cast<size_t>(clip.framesPerRow) * 8) {
            engine::Log::Error("CharacterLooks {}: sheet {} has {} frames, not 8 rows of {}", character, art.sheet,
                               clip.frames.size(), clip.framesPerRow);
            continue;
        }
        clips_[clipName] = std::move(clip);
    }
}

bool CharacterLooks::HasState(const std::string& state) const { return clips_.count(state) != 0; }

float CharacterLooks::GetClipLength(const std::string& state) const {
    auto it = clips_.find(state);
    return it == clips_.end() ? 0.f : it->second.length;
}

void CharacterLooks::Play(const std::string& state) {
    if (!HasState(state)) {
        engine::Log::Warning("CharacterLooks {}: no clip \"{}\"", character, state);
        return;
    }
    state_ = state;
    time_ = 0;
    Show();
}

void CharacterLooks::SetOrientation(CharacterOrientation orientation) {
    if (orientation == CharacterOrientation::Unchanged || orientation == orientation_) return;
    orientation_ = orientation;
    Show();
}

void CharacterLooks::Update() { Step(engine::Time::deltaTime); }

void CharacterLooks::Step(float seconds) {
    auto it = clips_.find(state_);
    if (it == clips_.end()) return;
    time_ += seconds;
    const Clip& clip = it->second;
    // A length longer than the frames holds the last one: 5 frames at 10 fps with length 0.8 reach
    // it at 0.4 and stay. The default state does not hand over to itself.
    if (!clip.loop && time_ >= clip.length && state_ != defaultState && HasState(defaultState)) {
        Play(defaultState);
        return;
    }
    Show();
}

void CharacterLooks::Show() {
    auto it = clips_.find(state_);
    auto* renderer = spriteRenderer.Get();
    if (it == clips_.end() || !renderer) return;
    const Clip& clip = it->second;
    int frame = static_cast<int>(std::floor(time_ * clip.fps));
    frame = clip.loop ? frame % clip.framesPerRow : std::min(frame, clip.framesPerRow - 1);
    frame_ = std::max(0, frame);
    // South (1) gives row 0 and SouthWest (8) row 7. NorthEast (5) at frame 3 of 12 per row shows
    // sprite 4 * 12 + 3 = 51.
    const int row = std::clamp(static_cast<int>(orientation_) - 1, 0, 7);
    renderer->sprite = clip.frames[static_cast<size_t>(row * clip.framesPerRow + frame_)];
}

}  // namespace Tansy
