#pragma once
// The hole at the end of each path, when it fights back: a snow-ball hole throws snow balls that add ice
// layers to random chain balls, a gummy hole throws gummies that make them gummy (never both on one
// level). Also the gummy of new balls by chance, and the freezing of new balls by chance that the feed
// never asks for.

#include <array>
#include <optional>

#include "engine/core/GameObject.h"
#include "shooter/SpecialPieceRules.h"

class WBall;
class WLevelPath;
namespace engine {
class SpriteRenderer;
}

class WPathHole : public engine::Component {
public:
    engine::Ref<WLevelPath> myLevelPath;
    bool WantsUpdates() const override { return true; }
    void Start() override;
    void SetHolePositionAndRotation();
    // Builds the hole object under a path object, with both holes disabled until it starts.
    static WPathHole* CreateFor(WLevelPath& path);
};

class WSnowBallHole : public engine::Component {
public:
    engine::Ref<engine::GameObject> snowBallHoleUp;
    engine::Ref<engine::GameObject> snowBallHoleDown;
    float SnowBallHoleAverage = 0;
    int SnowBallHoleLevel = 0;
    float nextTime = 0;
    static inline SpecialPieceRules::Generator randomGenerator;

    void Start() override;
    void FixedUpdate() override;
};

class WGummyHole : public engine::Component {
public:
    engine::Ref<engine::GameObject> gummyHole;
    engine::Ref<engine::GameObject> gummyHoleUp;
    float GummyHoleAverage = 0;
    float nextTime = 0;
    static inline SpecialPieceRules::Generator randomGenerator;

    void Start() override;
    void FixedUpdate() override;
};

// What a snow ball, a gummy and a flying firefly share: they fly straight at a chain ball's current
// place, take another plain ball when theirs is gone, and act on arrival.
class WFlyingPiece : public engine::Component {
public:
    static constexpr float speed = 0.15f;
    static constexpr float arrival = 0.42f;
    engine::Ref<WBall> FlyToBall;

    // One step of flight; true when the target is reached (the caller acts on it). The piece destroys
    // itself when it has no target left.
    bool FlyStep();
    virtual void Arrive(WBall& target) = 0;
    bool arrived = false;
};

class WFlyingSnow : public WFlyingPiece {
public:
    int levelToAdd = 0;
    bool iceHit = false;
    void Update() override;
    void Arrive(WBall& target) override;
};

class WFlyingGummy : public WFlyingPiece {
public:
    bool gumFlag = false;
    void Update() override;
    void Arrive(WBall& target) override;
};

class WGummy {
public:
    static inline SpecialPieceRules::Generator randomGenerator;
    static bool AddGummySprite(WBall& ball);
    static bool ForceAddSprite(WBall& ball);
};

class WFrozen {
public:
    static inline SpecialPieceRules::Generator randomGenerator;
    static inline std::optional<std::array<float, 4>> freezeAverage;
    static void Initialize();
    static bool AddFrozenSprite(WBall& ball);
};

namespace SpecialPieceHoles {
// The throw of a hole: a random plain ball of a random path. Returns false when the drawn path has chains
// but no plain ball (the throw waits for the next tick); target is null when the path had no chains.
bool DrawTarget(SpecialPieceRules::Generator& g, WBall*& target);
void ResetLevel();
}  // namespace SpecialPieceHoles
