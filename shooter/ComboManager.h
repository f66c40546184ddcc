#pragma once
// The combo counter of a level and its rewards: at 3, when the chains have settled after their
// pull-backs, the shooter's ball becomes a colour bomb; at 4 or more a fire ball. The chain engine reads
// and clears the counter through ICombos; the counter is raised by each pull-back that pops again.

#include "chain/WLevelServices.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"

namespace Tansy::GameLogic {

class ComboManager : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<ComboManager>, public ICombos {
public:
    int comboCounter = 0;

    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    // ICombos
    int ComboCounter() const override { return comboCounter; }
    void SetComboCounter(int value) override { comboCounter = value; }
    void HandleComboCounter() override;
    void ResetStrikeCounter() override;

    void CreateColorBomb();
    void DeactivateColorBomb();
    void CreateFireBall();
};

}  // namespace Tansy::GameLogic
