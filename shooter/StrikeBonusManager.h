#pragma once
// The strike counter: match-three removals in a row. At 5, 10 and 15 it hands the HUD a bonus with its
// label; after 15 it starts again. A shot that lands and removes nothing within 0.1 s, or a miss,
// resets it. It counts from the level's destruction reports (one per tick with match-three removals,
// while no combo runs) and from the special shots' hits.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"

namespace Tansy::GameLogic {

class StrikeBonusManager : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<StrikeBonusManager> {
public:
    bool somethingDestroyedSB = false;
    int strikeCounter = 0;

    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    void IncrementStrikeBonus(engine::Vector3 position);
    void ResetStrikeCounter() { strikeCounter = 0; }
    // The shot has landed: the strike goes on only if something is removed within 0.1 s.
    void CheckShouldResetStrikeBonus();

private:
    engine::Routine ResetUnlessDestroyed();
    engine::Connection reports_;
};

}  // namespace Tansy::GameLogic
