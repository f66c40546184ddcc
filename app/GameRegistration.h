#pragma once
// The game's registration lists, one per subsystem folder, called in the folders' order. The executable
// calls it at start-up and the test support before any test; every list may run more than once.

#include "chain/ChainRegistration.h"
#include "cookbook/CookbookRegistration.h"
#include "engine/EngineRegistration.h"
#include "foundation/FoundationRegistration.h"
#include "home/HomeRegistration.h"
#include "level_flow/LevelFlowRegistration.h"
#include "services/ServicesRegistration.h"
#include "shooter/ShooterRegistration.h"
#include "story/StoryRegistration.h"
#include "tools/ToolsRegistration.h"

namespace Tansy::App {

inline void RegisterGameComponents() {
    engine::RegisterEngineComponents();
    RegisterFoundationComponents();
    RegisterChainComponents();
    RegisterShooterComponents();
    RegisterLevelFlowComponents();
    RegisterServicesComponents();
    RegisterHomeComponents();
    RegisterStoryComponents();
    RegisterCookbookComponents();
    RegisterToolsComponents();
}

}  // namespace Tansy::App
