#pragma once
// The looks of a ball's layers, as the chain engine asks for them: the ice of a frozen ball by its layer
// count, the honey of a gummy ball (with its burst when the gummy lands on a ball already on its path), the
// sphere under a candy wrap and the wrap's burst when it opens, and the fade of a power-up's mark. The
// marks of the pieces' own kinds (pearl, skull, mine, wrap) are drawn by the marble itself.

#include "chain/WLevelServices.h"
#include "engine/core/GameObject.h"

class WBallLooks : public engine::Component, public IBallLooks {
public:
    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    void ShowKind(WBall& ball) override;
    void ShowFrozen(WBall& ball) override;
    void SpawnFrozenFX(WBall& ball) override;
    void ShowGummy(WBall& ball, bool wasGummy, bool burst) override;
    void ShowCandyWrap(WBall& ball) override;
    void SpawnCandyUnwrapFX(WBall& ball) override;
    void RemoveCandyWrap(WBall& ball) override;
    void SetPowerUpAlpha(WBall& ball, float alpha, bool clearSprite) override;

    // The ice layer's object of a ball, or null when it has never been frozen.
    static engine::GameObject* IceLayer(const WBall& ball);
};
