/*
 * Binds the component types of this folder to the text names by which data can ask for them. The
 * work is one flat run of Register calls that keeps no state here and creates no component. Each
 * key is the class name without its namespace, so it has to stay unique across namespaces. A new
 * component needs its header among the includes and a line in the list, and one header may declare
 * several of the types.
 */
#include "shooter/ShooterRegistration.h"

#include "engine/Engine.h"
#include "shooter/CandyWrap.h"
#include "shooter/DetachableBall.h"
#include "shooter/DetachableBallsManager.h"
#include "shooter/RollableFlyingBall.h"
#include "shooter/WBallLooks.h"
#include "shooter/BombFragment.h"
#include "shooter/WBallExplosionCommon.h"
#include "shooter/WBooster1Ball.h"
#include "shooter/WBooster2BallExplosion.h"
#include "shooter/WBooster3BallExplosion.h"
#include "shooter/WBooster3Bomb.h"
#include "shooter/WBoosterLightningFlash.h"
#include "shooter/WLightSpecialEffect.h"
#include "shooter/WLightningBolt.h"
#include "shooter/WLineRendererBolt.h"
#include "shooter/WThunderBallBooster.h"
#include "shooter/BoosterManager.h"
#include "shooter/BoosterSmasherFx.h"
#include "shooter/ChakraStone.h"
#include "shooter/ComboManager.h"
#include "shooter/PowerUpSchedule.h"
#include "shooter/RainbowBombParticle.h"
#include "shooter/StrikeBonusManager.h"
#include "shooter/WColorBomb.h"
#include "shooter/WMegaZibbaFireBall.h"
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

// The pairs have to be in place before a template or scene that names one of them is loaded, so
// this belongs early in the start-up. The order of the lines carries no meaning for the names.
void RegisterShooterComponents() {
    using engine::ComponentRegistry;

    ComponentRegistry::Register<WAimLineRenderer>("WAimLineRenderer");
    ComponentRegistry::Register<BombFragment>("BombFragment");
    // The key drops the GameLogic qualifier, as it does for ComboManager, PowerUpSchedule and
    // StrikeBonusManager. Moving a class to another namespace therefore changes only the template
    // argument, while the key stays as the data spells it.
    ComponentRegistry::Register<GameLogic::BoosterManager>("BoosterManager");
    ComponentRegistry::Register<BoosterSmasherFx>("BoosterSmasherFx");
    ComponentRegistry::Register<ChakraBall>("ChakraBall");
    ComponentRegistry::Register<ChakraStone>("ChakraStone");
    ComponentRegistry::Register<GameLogic::ComboManager>("ComboManager");
    // Its Fields list holds only powerUpBanner; the due times are run-time state and are not among
    // the fields.
    ComponentRegistry::Register<GameLogic::PowerUpSchedule>("PowerUpSchedule");
    // Both of its references come through Fields, and SetupRainbowParticle tolerates either being
    // unset.
    ComponentRegistry::Register<RainbowBombParticle>("RainbowBombParticle");
    // Has no Fields list: its counter and flag are run-time state, and its bonus table is read
    // from WGameSettings.
    ComponentRegistry::Register<GameLogic::StrikeBonusManager>("StrikeBonusManager");
    ComponentRegistry::Register<WBallExplosionCommon>("WBallExplosionCommon");
    // An empty lightningFlash field is allowed; the zap then runs without its flash.
    ComponentRegistry::Register<WBooster1Ball>("WBooster1Ball");
    // Only ballTexture is a listed field; the object it turns towards is looked up by name while
    // it runs.
    ComponentRegistry::Register<WBooster2BallExplosion>("WBooster2BallExplosion");
    ComponentRegistry::Register<WBooster3BallExplosion>("WBooster3BallExplosion");
    ComponentRegistry::Register<WBooster3Bomb>("WBooster3Bomb");
    ComponentRegistry::Register<WBoosterLightningFlash>("WBoosterLightningFlash");
    ComponentRegistry::Register<WChakraScreenShadows>("WChakraScreenShadows");
    ComponentRegistry::Register<WLightSpecialEffect>("WLightSpecialEffect");
    ComponentRegistry::Register<WLightningBolt>("WLightningBolt");
    ComponentRegistry::Register<WLineRendererBolt>("WLineRendererBolt");
    ComponentRegistry::Register<WThunderBallBooster>("WThunderBallBooster");
    ComponentRegistry::Register<WColorBomb>("WColorBomb");
    ComponentRegistry::Register<WMegaZibbaFireBall>("WMegaZibbaFireBall");
    ComponentRegistry::Register<WHighlighterLineShooter>("WHighlighterLineShooter");
    ComponentRegistry::Register<WLevelClockHud>("WLevelClockHud");
    ComponentRegistry::Register<WLevelEffects>("WLevelEffects");
    ComponentRegistry::Register<WShooter>("WShooter");
    ComponentRegistry::Register<WShooterInput>("WShooterInput");
    ComponentRegistry::Register<WShooterTouchReplace>("WShooterTouchReplace");
    ComponentRegistry::Register<WShooterReplaceArea>("WShooterReplaceArea");
    // Special pieces and their decorations.
    ComponentRegistry::Register<WSpecialPieces>("WSpecialPieces");
    // Being registered does not make it the level's provider of ball looks; an instance installs
    // itself in WLevelServices when it is enabled.
    ComponentRegistry::Register<WBallLooks>("WBallLooks");
    ComponentRegistry::Register<DetachableBallsManager>("DetachableBallsManager");
    // Fields covers speedrange but not FlyToBall, so a template can tune the speed while the
    // target has to be set from code.
    ComponentRegistry::Register<RollableFlyingBall>("RollableFlyingBall");
    // WBallLooks also adds this one directly by type when a ball turns gummy.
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
    // The spelling of the key is part of the data format: correcting it here alone would leave
    // files that use this name without a match.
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
