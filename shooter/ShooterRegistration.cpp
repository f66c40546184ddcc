#include "shooter/ShooterRegistration.h"

#include "engine/Engine.h"
#include "shooter/WHighlighterLineShooter.h"
#include "shooter/WLevelClockHud.h"
#include "shooter/WLevelEffects.h"
#include "shooter/WShooter.h"
#include "shooter/WShooterInput.h"
#include "shooter/WShooterReplaceArea.h"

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
}

}  // namespace Tansy
