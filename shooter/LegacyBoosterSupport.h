#pragma once
// What the older HUD's booster balls share: its booster buttons, its cancel button, its counters of
// used boosters in the level statistics and the registry's pop emitter.

#include "chain/WBallType.h"

namespace engine {
class ParticleSystem;
}

namespace LegacyBoosters {
// The older HUD's booster buttons usable or not.
void SetButtons(bool interactable);
void HideCancelButton();
// 1 lightning ball, 2 thunder ball, 3 bomb ball: counted in the level statistics.
void BoosterCountersFix(int which);
// The pops of the balls destroyed from now on: the registry's own (nullptr) or another emitter.
void SetPopEmitter(engine::ParticleSystem* emitter);
engine::ParticleSystem* Booster2Emitter();
engine::ParticleSystem* Booster3Emitter();
}  // namespace LegacyBoosters
