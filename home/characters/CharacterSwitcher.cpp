/*
 * Compares the bounds of a child sprite with the main camera's world bounds until they first
 * overlap, then fades the matching character through its shade controller; destruction asks for
 * the opposite fade.
 */
#include "home/characters/CharacterSwitcher.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "home/characters/CharacterController.h"
#include "home/characters/CharactersManager.h"

void CharacterSwitcher::Update() {
    if (seen_) return;
    auto* renderer = GetComponentInChildren<engine::SpriteRenderer>();
    engine::Camera* camera = engine::Camera::main();
    if (!renderer || !renderer->isActiveAndEnabled() || !camera) return;
    const engine::Rect view = camera->WorldBounds(), box = renderer->bounds();
    // Strict comparisons: boxes that merely touch at an edge count as in view.
    if (box.xMax() < view.xMin() || box.xMin() > view.xMax() || box.yMax() < view.yMin() || box.yMin() > view.yMax())
        return;
    seen_ = true;
    Fade(false);
}

void CharacterSwitcher::OnDestroy() { Fade(true); }

void CharacterSwitcher::Fade(bool inOut) {
    auto* manager = Tansy::CharactersManager::Existing();
    if (!manager) return;
    // Looked up among the active characters, not through GetCharacterController, so a fade cannot
    // build a character.
    auto it = manager->activeCharacters().find(character);
    if (it == manager->activeCharacters().end()) return;
    if (auto* c = it->second.Get())
        if (auto* shade = c->shadeController.Get()) shade->FadeCharacter(inOut, fadeTime);
}
