#include "chain/PathLoader.h"

#include "chain/GameData.h"
#include "chain/GetPixelColor.h"
#include "chain/SceneCornerer.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "chain/WTextureResources.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/scenes/LevelRandom.h"

namespace Tansy::LevelInit {

namespace {
// Depths of what is drawn with the marbles (larger is farther): the line lies under every marble, the
// hole under the marbles that drop into it, its lip over them.
constexpr float kLineDepth = 3.5f;
constexpr float kHoleDepth = 3.45f;
constexpr float kHoleLipDepth = 0.2f;
// Marbles sit at this depth plus 3 x step / steps (WBall).
constexpr float kBallDepthOffset = 0.4f;
// The end hole's sprites are drawn at 200 pixels per unit, the marbles' scale.
constexpr float kHoleScale = 0.5f;
// A crossing's bridge deck reaches this far past the edges of the tunnel it roofs; its shadow falls this
// far to the lower right, this dark, and is this much wider than the deck.
constexpr float kDeckMargin = 0.2f;
constexpr engine::Vector2 kDeckShadowOffset{0.05f, -0.07f};
constexpr float kDeckShadowAlpha = 0.45f;
constexpr float kDeckShadowWidening = 1.2f;
// Half a marble, in path steps: the deck stays behind the over-pass's marbles this far past its ends.
constexpr int kHalfBallSteps = 320;

// Distance along a polyline from its start to point `upTo`, in the plane.
float LengthTo(const std::vector<engine::Vector3>& line, int upTo) {
    float length = 0;
    for (int k = 1; k <= upTo && k < static_cast<int>(line.size()); ++k) {
        const float dx = line[k].x - line[k - 1].x, dy = line[k].y - line[k - 1].y;
        length += std::sqrt(dx * dx + dy * dy);
    }
    return length;
}
}  // namespace

void PathLoader::CreateLevelPaths() {
    const auto& level = Tansy::Data::GameData::CurrentLevel;
    const auto& elements = Tansy::Data::GameData::LevelElements;
    if (!level || elements.paths.empty()) {
        engine::Log::Warning("PathLoader: no level is loaded; no paths are built");
        return;
    }
    if (!cornerer) cornerer = engine::FindObjectOfType<SceneCornerer>(true);
    auto* main = WMain::Instance();
    engine::Transform* parent = main && main->SceneRoot ? main->SceneRoot.Get() : nullptr;

    LevelPaths.clear();
    for (size_t i = 0; i < elements.paths.size(); ++i) {
        WLevelPath* path = CreatePathObject(static_cast<int>(i), parent);
        path->pathCordinatesArray = PathGeometry::SamplePath(elements.paths[i]);
        if (path->pathCordinatesArray.empty())
            engine::Log::Error("PathLoader: path {} of path file {} has no samples (the level loader refuses such "
                               "paths)",
                               i + 1, level->pathIndex);
        PathGeometry::CalculatePathCrosses(path->pathCordinatesArray, 320, path->pathCrosses,
                                           path->pathCrossesBackward);
        PathDrawing drawing = PathGeometry::BuildPathDrawing(path->pathCordinatesArray, path->pathCrossesBackward);
        path->remappedCrossValues = drawing.remappedCrossValues;
        DrawPath(*path, drawing);
        LevelPaths.emplace_back(path);
    }
    OnPathLoaded.Invoke();
}

WLevelPath* PathLoader::CreatePathObject(int index, engine::Transform* parent) {
    engine::GameObject* go = nullptr;
    if (!pathTemplate.empty() && engine::Templates::Load(pathTemplate)) go = engine::Templates::Instantiate(pathTemplate, parent);
    if (!go) {
        engine::Log::ErrorOnce("PathLoader.template", fmt::format("PathLoader: path template \"{}\" is missing; paths "
                                                                  "are built undrawn",
                                                                  pathTemplate));
        go = engine::GameObject::Create("LevelPath", parent);
    }
    go->name = "LevelPath" + std::to_string(index + 1);
    go->transform()->localPosition = {0, 0, 0};
    auto* path = go->GetComponent<WLevelPath>();
    if (!path) path = go->AddComponent<WLevelPath>();
    // Each path's feed has its own seed from the level's.
    path->rand.seed(LevelRandom::SeedFor("feed", index));
    return path;
}

void PathLoader::DrawPath(WLevelPath& path, const PathDrawing& drawing) {
    if (path.pathPatternLine && !drawing.simplifiedLine.empty()) {
        auto* line = path.pathPatternLine.Get();
        line->useWorldSpace = true;
        line->SetPositions(drawing.simplifiedLine);
        line->transform()->localPosition = {0, 0, kLineDepth};
    }

    if (drawing.hasTunnel && path.pathHole) {
        auto* copy = engine::Instantiate(path.pathHole->gameObject(), path.transform());
        copy->name = "pathStart";
        auto* tunnel = copy->GetComponent<engine::LineRenderer>();
        tunnel->useWorldSpace = false;
        tunnel->SetPositions(drawing.tunnel);
        tunnel->SetWidth(1.2f, 1.2f);
        tunnel->material().SetFloat("_Symetrical", 0);
        engine::Vector3 at = drawing.tunnelPosition;
        copy->transform()->localPosition = {at.x, at.y, at.z - 0.3f};
        copy->SetActive(true);
        path.pathStartMask = tunnel;
        AddHoleRim(copy->transform(), path.holeRim, drawing.tunnelRim);
    }

    if (path.pathMask) {
        const float steps = static_cast<float>(path.StepCount());
        for (size_t k = 0; k < drawing.bridges.size(); ++k) {
            const auto& bridge = drawing.bridges[k];
            auto* copy = engine::Instantiate(path.pathMask->gameObject(), path.pathMask->transform()->parent());
            auto* mask = copy->GetComponent<engine::LineRenderer>();
            // Renderers sort as wholes, so the bridge takes the depth halfway between the marbles of its
            // two passes: over those passing under it, under those passing over it, however short the loop.
            int later = path.pathCrossesBackward[path.pathCrossesBackward.size() - 1 - k];
            int earlier = PathGeometry::EarlierPass(path.pathCordinatesArray, path.pathCrosses, later);
            float depth = kBallDepthOffset + 1.5f * static_cast<float>(later + earlier) / steps;
            std::vector<engine::Vector3> local;
            for (auto p : bridge.points) local.push_back({p.x, p.y, p.z - depth});
            mask->useWorldSpace = false;
            mask->SetPositions(local);
            mask->material().SetFloat("_Symetrical", 1);
            copy->transform()->localPosition = {0, 0, depth};
            copy->SetActive(true);
            AddHoleRim(copy->transform(), path.holeRim, bridge.startRim);
            AddHoleRim(copy->transform(), path.holeRim, bridge.endRim);
            AddBridgeDeck(path, drawing, bridge, *mask, earlier, depth);
            path.pathCrossesChunks.emplace_back(mask);
        }
    }

    AddEndHole(path);
}

void PathLoader::AddBridgeDeck(WLevelPath& path, const PathDrawing& drawing, const PathBridge& bridge,
                               engine::LineRenderer& mask, int earlier, float maskDepth) {
    // The over-pass's own track runs on across the tunnel's roof, with its shadow on the roof, so the
    // under-pass reads as going into a tunnel rather than under a dark band.
    if (!path.pathPatternLine || drawing.line.empty()) return;
    const auto [first, last] = PathGeometry::DeckSpan(drawing.line, bridge.points,
                                                      earlier / PathGeometry::samplesPerLinePoint,
                                                      mask.widthMultiplier * 0.5f + kDeckMargin);
    if (first >= last) return;
    const float steps = static_cast<float>(path.StepCount());
    const float earlierDepth = kBallDepthOffset + 3.0f * static_cast<float>(earlier) / steps;
    // Behind the over-pass's marbles all along the deck (its far end's included), in front of the roof.
    const int farStep = (last + 1) * PathGeometry::samplesPerLinePoint + kHalfBallSteps;
    const float deckDepth =
        std::min(kBallDepthOffset + 3.0f * static_cast<float>(farStep) / steps, (earlierDepth + maskDepth) * 0.5f);
    const float shadowDepth = (deckDepth + maskDepth) * 0.5f;
    engine::Transform* roof = mask.transform();

    auto* shadowObject = engine::Instantiate(path.pathMask->gameObject(), roof);
    shadowObject->name = "BridgeDeckShadow";
    auto* shadow = shadowObject->GetComponent<engine::LineRenderer>();
    auto* deckObject = engine::Instantiate(path.pathPatternLine->gameObject(), roof);
    deckObject->name = "BridgeDeck";
    auto* deck = deckObject->GetComponent<engine::LineRenderer>();
    std::vector<engine::Vector3> deckPoints, shadowPoints;
    for (int i = first; i <= last; ++i) {
        const auto& p = drawing.line[static_cast<size_t>(i)];
        deckPoints.push_back({p.x, p.y, 0});
        shadowPoints.push_back({p.x + kDeckShadowOffset.x, p.y + kDeckShadowOffset.y, 0});
    }
    deck->useWorldSpace = false;
    deck->SetPositions(deckPoints);
    // The deck's pattern continues the track's: it starts where the line is at its first point.
    const float tile = std::max(1e-4f, deck->tileLength);
    const float along = LengthTo(drawing.line, first) / tile;
    const engine::Vector2 offset = deck->material().mainTextureOffset();
    deck->material().SetMainTextureOffset({offset.x + (along - std::floor(along)), offset.y});
    deckObject->transform()->localPosition = {0, 0, deckDepth - maskDepth};
    deckObject->SetActive(true);

    shadow->useWorldSpace = false;
    shadow->SetPositions(shadowPoints);
    shadow->widthMultiplier = deck->widthMultiplier * kDeckShadowWidening;
    shadow->SetColors({0, 0, 0, kDeckShadowAlpha}, {0, 0, 0, kDeckShadowAlpha});
    shadow->material().SetFloat("_Symetrical", 1);
    shadowObject->transform()->localPosition = {0, 0, shadowDepth - maskDepth};
    shadowObject->SetActive(true);
    path.pathCrossesDecks.emplace_back(deck);
    path.pathCrossesDecks.emplace_back(shadow);
}

void PathLoader::AddHoleRim(engine::Transform* parent, const engine::Sprite& rim, const HoleRimPlacement& placement) {
    auto* go = engine::GameObject::Create("PathHoleRim", parent);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = rim;
    go->transform()->localScale = {0.482f, 0.482f, 1};
    // Just in front of what it rims.
    go->transform()->localPosition = {placement.localPosition.x, placement.localPosition.y, -0.1f};
    go->transform()->localRotation = placement.rotation;
}

void PathLoader::AddEndHole(WLevelPath& path) {
    if (path.pathCordinatesArray.empty()) return;
    const auto& end = path.pathCordinatesArray.back();
    // The hole and its lip sit under the path's end object, whose animator opens them as the front
    // marbles near the end; without one they sit under the path itself, open.
    engine::Transform* parent = path.transform();
    engine::Vector3 at{end[0], end[1], 0};
    if (path.holeAnimator) {
        parent = path.holeAnimator->transform();
        parent->localPosition = at;
        at = {0, 0, 0};
    }
    auto place = [&](const std::string& name, const std::string& sprite, float depth) -> engine::GameObject* {
        if (sprite.empty()) return nullptr;
        auto* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Load(sprite);
        go->transform()->localPosition = {at.x, at.y, depth};
        go->transform()->localScale = {kHoleScale, kHoleScale, 1};
        return go;
    };
    auto* hole = place("PathEndHole", holeSprite, kHoleDepth);
    place("PathEndHoleLip", holeLipSprite, kHoleLipDepth);
    if (path.holeAnimator) path.holeAnimator->Rebind();
    // The grey hole takes the colour of the background under it.
    auto* resources = WTextureResources::Instance();
    auto* background = resources && resources->BkgRoot ? resources->BkgRoot->GetComponentInChildren<engine::SpriteRenderer>() : nullptr;
    if (hole && background) {
        auto* tint = hole->AddComponent<GetPixelColor>();
        tint->colorPicker = hole;
        tint->holeSpriteRenderer = hole->GetComponent<engine::SpriteRenderer>();
        tint->sampledTexture = background->sprite;
    }
}

}  // namespace Tansy::LevelInit
