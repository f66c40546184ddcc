#pragma once
// Decoration records of the level paths, kept for the data asset that lists them (by path id, each
// decoration's name, placement, sprite and sorting). No code of the game reads them; the level's
// corner decorations come from SceneCornerer.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MathJson.h"
#include "engine/render/Sprite.h"

class LevelAddonData {
public:
    std::string nme;
    engine::Vector3 pos{};
    engine::Vector3 scl{1, 1, 1};
    engine::Vector3 rot{};
    engine::Sprite sprt;
    std::string lyr;
    int ord = 0;

    template <class V>
    void Fields(V& v) {
        v("nme", nme);
        v("pos", pos);
        v("scl", scl);
        v("rot", rot);
        v("sprt", sprt);
        v("lyr", lyr);
        v("ord", ord);
    }

    void AssignRoundedParameters(engine::Vector3 position, engine::Vector3 scale, engine::Vector3 rotation) {
        pos = position;
        scl = scale;
        rot = rotation;
    }
};

class AddonsDataList {
public:
    int ptId = 0;
    std::string spNme;
    std::vector<LevelAddonData> adns;

    template <class V>
    void Fields(V& v) {
        v("ptId", ptId);
        v("spNme", spNme);
        v("adns", adns);
    }
};

class WPathsAddonsDataList {
public:
    std::vector<AddonsDataList> Paths;

    template <class V>
    void Fields(V& v) {
        v("Paths", Paths);
    }
};
