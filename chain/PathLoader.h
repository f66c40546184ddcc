#pragma once
// Builds the level's paths when the level scene starts: one path object per path of the level's path
// file, each sampled into path steps, its crossings found and its line, start tunnel, crossing bridges
// and end hole drawn; then tells the level that its paths are ready.

#include <string>
#include <vector>

#include "chain/PathGeometry.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"

class SceneCornerer;
class WLevelPath;
namespace engine {
class LineRenderer;
}

namespace Tansy::LevelInit {

class PathLoader : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<PathLoader> {
public:
    static constexpr float tempMultiply = PathGeometry::tempMultiply;
    static constexpr float tempScreenWidth = PathGeometry::tempScreenWidth;
    static constexpr float tempScreenHeight = PathGeometry::tempScreenHeight;
    static constexpr int distanceBetweenDuplicates = PathGeometry::distanceBetweenDuplicates;
    static constexpr float simplifyValue = PathGeometry::simplifyValue;

    std::vector<engine::Ref<WLevelPath>> LevelPaths;
    // The template of one path: a WLevelPath with its line, tunnel and bridge renderers and rim sprite.
    std::string pathTemplate = "Game/Prefabs/LevelPath";
    engine::Ref<SceneCornerer> cornerer;
    // The hole drawn at each path's end.
    std::string holeSprite = "Sprites/Scenery/hole";
    std::string holeLipSprite = "Sprites/Scenery/hole_lip";

    static inline engine::Event<> OnPathLoaded;

    template <class V>
    void Fields(V& v) {
        v("pathTemplate", pathTemplate);
        v("cornerer", cornerer);
        v("holeSprite", holeSprite);
        v("holeLipSprite", holeLipSprite);
    }

    void Start() override { CreateLevelPaths(); }

    // Builds every path of GameData's path file, then raises OnPathLoaded. Nothing happens without a
    // loaded level.
    void CreateLevelPaths();

private:
    WLevelPath* CreatePathObject(int index, engine::Transform* parent);
    void DrawPath(WLevelPath& path, const PathDrawing& drawing);
    // The over-pass's track and its shadow across a bridge (children of the bridge's mask); earlier is
    // the over-pass's step at the crossing.
    void AddBridgeDeck(WLevelPath& path, const PathDrawing& drawing, const PathBridge& bridge,
                       engine::LineRenderer& mask, int earlier, float maskDepth);
    static void AddHoleRim(engine::Transform* parent, const engine::Sprite& rim, const HoleRimPlacement& placement);
    void AddEndHole(WLevelPath& path);
};

}  // namespace Tansy::LevelInit
