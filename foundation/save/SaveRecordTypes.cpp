/*
 * Hands the descriptors of the game's record classes to SaveSystem, one call for each.
 * SaveSystem::EnsureTypes runs it when the type table is empty, and from then on records are found
 * by the names and keys given here. A class left out is refused as unknown when its text is loaded
 * or merged.
 */
#include "foundation/save/SaveRecordTypes.h"

#include "foundation/player/PlayerData.h"
#include "foundation/player/PlayerStatsData.h"
#include "foundation/records/AreaSave.h"
#include "foundation/records/CharactersSave.h"
#include "foundation/records/CookbookUserSave.h"
#include "foundation/records/FurnitureSave.h"
#include "foundation/records/LevelEditorSave.h"
#include "foundation/records/NotificationSave.h"
#include "foundation/records/QueuerSave.h"
#include "foundation/records/TaskProgressSave.h"
#include "foundation/records/TaskTabletSave.h"
#include "foundation/records/TimeOfDaySave.h"
#include "foundation/records/TutorialSave.h"
#include "foundation/save/SaveSystem.h"

namespace Pellwick::Save {

void RegisterGameRecordTypes() {
    // The table keeps the order of these calls, and Init follows it when it looks for stored
    // records that the key list does not name.
    SaveSystem::RegisterType(Tansy::PlayerStatsData::Type());
    SaveSystem::RegisterType(PlayerData::Type());
    SaveSystem::RegisterType(Tansy::Tutorials::TutorialSave::Type());
    SaveSystem::RegisterType(Tansy::QueuerSystem::QueuerSave::Type());
    SaveSystem::RegisterType(Tansy::NotificationSave::Type());
    SaveSystem::RegisterType(Tansy::AreaManagement::AreaSave::Type());
    SaveSystem::RegisterType(Tansy::FurnitureSave::Type());
    SaveSystem::RegisterType(Tansy::CharactersSave::Type());
    SaveSystem::RegisterType(TimeOfDaySave::Type());
    SaveSystem::RegisterType(Tansy::TaskProgressSave::Type());
    SaveSystem::RegisterType(Tansy::TaskTabletSave::Type());
    SaveSystem::RegisterType(CookbookUserSave::Type());
    SaveSystem::RegisterType(LevelEditorSave::Type());
}

}  // namespace Pellwick::Save
