#pragma once
// Crackling lightning lines from the shooter area to the scene's "LightningBoltTarget" (or the other
// way): each line wobbles by its own noise, most in its middle, and a glowing ball shakes at its start.
// After 1.5 s it bursts and goes; a tutorial copy keeps its target and stays. Pure display.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "shooter/Perlin.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

class WLineRendererBolt : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    float animationTime = 0;
    int Ziggz = 12;
    float Scale = 1;
    float Speed = 1;
    std::shared_ptr<Perlin> noise;
    float OneOverZiggz = 0;
    std::vector<float> randomX, randomY, randomZ;
    bool switchDirection = false;
    engine::Vector3 offset{};
    std::vector<engine::Ref<engine::LineRenderer>> electricBolts;
    float lineAlpha = 1;
    float rangeX = 0.1f;
    bool tutorial = false;
    engine::Ref<engine::Transform> electroBall;
    engine::Ref<engine::SpriteRenderer> electricRim;
    std::string ballExplosionSpecial;
    std::vector<int> _iterator;
    int _sum = 0;
    std::vector<int> sineArray;

    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("Ziggz", Ziggz);
        v("Scale", Scale);
        v("Speed", Speed);
        v("switchDirection", switchDirection);
        v("electricBolts", electricBolts);
        v("rangeX", rangeX);
        v("tutorial", tutorial);
        v("electroBall", electroBall);
        v("electricRim", electricRim);
        v("ballExplosionSpecial", ballExplosionSpecial);
    }

    void OnEnable() override;
    void LateUpdate() override;
    void RenderLine(int index);
    void ShakeEletricBall();
    // The amplitude along a line of n points: rises by one per point to the peak, then falls back.
    static std::vector<int> Envelope(int n);

private:
    engine::Routine Shake();
    engine::Routine DestroyMe();
};
