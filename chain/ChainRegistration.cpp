/*
 * Enters the chain's component classes in the engine's ComponentRegistry, pairing each type with a
 * text name. The names match the class names exactly, without their namespaces, so
 * Data::GameDataLoader is registered as plain GameDataLoader. The calls share no local state and
 * pass nothing from one to the next.
 */
#include "chain/ChainRegistration.h"

#include "chain/GameDataLoader.h"
#include "chain/GameLoader.h"
#include "chain/GetPixelColor.h"
#include "chain/LevelBackground.h"
#include "chain/PathLoader.h"
#include "chain/SceneCornerer.h"
#include "chain/SlapMeIntoCorner.h"
#include "chain/WBall.h"
#include "chain/WCamera.h"
#include "chain/WCameraShaker.h"
#include "chain/WChainRules.h"
#include "chain/WLevelPath.h"
#include "chain/WMain.h"
#include "chain/WStaticCoroutines.h"
#include "chain/WTextureResources.h"
#include "chain/WTouchable.h"
#include "chain/WballTrailScaler.h"
#include "chain/WdestroyMeAnim.h"
#include "engine/Engine.h"

namespace Tansy {

// A new chain component needs its header included above and a line here. Since namespaces are left
// out of the names, two classes with the same short name would claim the same entry. Spelling
// counts, including case: WballTrailScaler has a small b, unlike WBall.
void RegisterChainComponents() {
    using engine::ComponentRegistry;

    ComponentRegistry::Register<Data::GameDataLoader>("GameDataLoader");
    ComponentRegistry::Register<LevelInit::GameLoader>("GameLoader");
    ComponentRegistry::Register<GetPixelColor>("GetPixelColor");
    ComponentRegistry::Register<LevelBackground>("LevelBackground");
    ComponentRegistry::Register<LevelInit::PathLoader>("PathLoader");
    ComponentRegistry::Register<SceneCornerer>("SceneCornerer");
    ComponentRegistry::Register<SlapMeIntoCorner>("SlapMeIntoCorner");
    ComponentRegistry::Register<WBall>("WBall");
    ComponentRegistry::Register<WCamera>("WCamera");
    ComponentRegistry::Register<WCameraShaker>("WCameraShaker");
    ComponentRegistry::Register<WChainRules>("WChainRules");
    ComponentRegistry::Register<WLevelPath>("WLevelPath");
    ComponentRegistry::Register<WMain>("WMain");
    ComponentRegistry::Register<WStaticCoroutines>("WStaticCoroutines");
    ComponentRegistry::Register<WTextureResources>("WTextureResources");
    ComponentRegistry::Register<WTouchable>("WTouchable");
    ComponentRegistry::Register<WballTrailScaler>("WballTrailScaler");
    ComponentRegistry::Register<WdestroyMeAnim>("WdestroyMeAnim");
}

}  // namespace Tansy
