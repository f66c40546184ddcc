#include "shooter/ShooterRegistration.h"

#include "engine/Engine.h"
#include "shooter/CandyWrap.h"
#include "shooter/DetachableBall.h"
#include "shooter/DetachableBallsManager.h"
#include "shooter/WBallLooks.h"
#include "shooter/WHighlighterLineShooter.h"
#include "shooter/WLevelClockHud.h"
#include "shooter/WLevelEffects.h"
#include "shooter/WShooter.h"
#include "shooter/WShooterInput.h"
#include "shooter/WShooterReplaceArea.h"
#include "shooter/WDragonfly.h"
#include "shooter/WFirefly.h"
#include "shooter/WFlowers.h"
#include "shooter/WPathHole.h"
#include "shooter/WSkull.h"
#include "shooter/WSpecialPieces.h"
#include "shooter/WSwapColor.h"
#include "shooter/WZozidir.h"

namespace Tansy {

void RegisterShooterComponents() {
    using engine::ComponentRegistry;

    ComponentRegistry::Register<WAimLineRenderer>("WAimLineRenderer");
    ComponentRegistry::Register<WHighlighterLineShooter>("WHighlighterLineShooter");
    ComponentRegistry::Register<WLevelClockHud>("WLevelClockHud");
    ComponentRegistry::Register<WLevelEffects>("WLevelEffects");
    ComponentRegistry::Register<WShooter>("WShooter");
    ComponentRegistry::Register<WShooterInput>("WShooterInput");
    ComponentRegistry::Register<WShooterTouchReplace>("WShooterTouchReplace");
    ComponentRegistry::Register<WShooterReplaceArea>("WShooterReplaceArea");
    // Special pieces and their decorations.
    ComponentRegistry::Register<WSpecialPieces>("WSpecialPieces");
    ComponentRegistry::Register<WBallLooks>("WBallLooks");
    ComponentRegistry::Register<DetachableBallsManager>("DetachableBallsManager");
    ComponentRegistry::Register<HoneyBallAddon>("HoneyBallAddon");
    ComponentRegistry::Register<MilkyBallPrefab>("MilkyBallPrefab");
    ComponentRegistry::Register<WParticleMagnet>("WParticleMagnet");
    ComponentRegistry::Register<WPathHole>("WPathHole");
    ComponentRegistry::Register<WSnowBallHole>("WSnowBallHole");
    ComponentRegistry::Register<WGummyHole>("WGummyHole");
    ComponentRegistry::Register<WSkullBall>("WSkullBall");
    ComponentRegistry::Register<WMineBallFX>("WMineBallFX");
    ComponentRegistry::Register<WZozidir>("WZozidir");
    ComponentRegistry::Register<WZozidirStand>("WZozidirStand");
    ComponentRegistry::Register<WZozidirCahracter>("WZozidirCahracter");
    ComponentRegistry::Register<WFlyingSnow>("WFlyingSnow");
    ComponentRegistry::Register<WFlyingGummy>("WFlyingGummy");
    ComponentRegistry::Register<WDragonFlyBall>("WDragonFlyBall");
    ComponentRegistry::Register<WSwapColorFromAnimation>("WSwapColorFromAnimation");
    ComponentRegistry::Register<WFlowerNew>("WFlowerNew");
    ComponentRegistry::Register<WFirefly>("WFirefly");
    ComponentRegistry::Register<WFlyingFirefly>("WFlyingFirefly");
    ComponentRegistry::Register<WFireworkBall>("WFireworkBall");
}

}  // namespace Tansy
