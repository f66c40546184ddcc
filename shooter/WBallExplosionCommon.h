#pragma once
// The explosion that the legacy booster balls share. Its flag SpecialOn says a special shot's explosion
// (the chakra ball's) is running; the chain engine sets and clears it around that shot, and the shooter
// clears it whenever it loads a new ball. The explosion itself comes with the legacy booster balls.

class WBallExplosionCommon {
public:
    static inline bool SpecialOn = false;
};
