#pragma once
// Candy wraps and pearls, two pieces that change what a new chain ball is, and the small components that
// dress balls and effects: the honey of a gummy ball, the milky shell of a pearl and the particle magnet.

#include <vector>

#include "chain/WBallType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "shooter/SpecialPieceRules.h"

class WBall;
class WChainOfChains;

// A share of new balls (candyWrapPercent) is wrapped: kind candy_wrap until a hit opens it.
class CandyWrap {
public:
    static inline SpecialPieceRules::Generator randomGenerator;
    static void ResetLevel();
    static bool TryToAddCandyWrap(WBall& ball);
    // Wraps a ball that is not wrapped yet; a wrapped ball is left alone (also the candy-wrap tutorial).
    static void AddCandyWrap(WBall& ball);
};

// Pearls match nothing; pearls next to destroyed balls take the colour of the destroyed ball beside them.
class WPearl {
public:
    static inline SpecialPieceRules::Generator randomGenerator;
    static void ResetLevel();
    static bool AddPearlSprite(WBall& ball);
    static void SetPearlComponents(WBall& ball);
    // Makes a pearl (bt = pearl_ball) or frees one into the colour bt.
    static void SetBallType(WBall& ball, WBallType bt);
    // The colouring of one path's pearls, run while its destroyed balls are still marked and in place.
    static void FixTypes(WChainOfChains& chainOfChains);
};

// The honey over a gummy ball; it melts away when the gummy layer goes.
class HoneyBallAddon : public engine::Component {
public:
    static constexpr float clearSeconds = 0.35f;
    void OnEnable() override;
    void ClearHoney();
    void DestroyMe();
    bool clearing = false;

private:
    engine::Routine Clear();
};

// The milky shell of a pearl; it fades when the pearl takes a colour.
class MilkyBallPrefab : public engine::Component {
public:
    static constexpr float clearSeconds = 0.4f;
    void MilkyClear();
    void DestroyMe();
    bool clearing = false;

private:
    engine::Routine Clear();
};

// Pulls the live particles of an effect toward a point.
class WParticleMagnet : public engine::Component {
public:
    engine::Vector3 target;
    float force = 0;
    bool activate = false;
    engine::Ref<engine::ParticleSystem> ps;

    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("force", force);
        v("activate", activate);
        v("ps", ps);
    }
    void LateUpdate() override;

private:
    std::vector<engine::Particle> scratch_;
};
