#pragma once
// Backups of level files: before the editor overwrites a level file it keeps the two previous versions
// ("level7_v0.json" the state before the latest save, "_v1" the one before that) in the backups folder,
// and the backups panel lists them by level over three columns, each with a button that writes that
// version back.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

namespace Tansy::DevelopmentHelpers {

class BackupOption : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    engine::Ref<engine::Text> shortFileName;
    engine::Ref<engine::Text> dateCreated;
    std::string longFileName;
    int levelID = 0;

    void Init(const std::string& longName, const std::string& shortName, const std::string& date, int level);
    // Writes this version back as the level file, after keeping the current file as a backup.
    void Revert();
};

class BackupContainer : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    engine::Ref<engine::Text> title;
    engine::Ref<engine::GameObject> options;
    std::vector<engine::Ref<BackupOption>> listOfOptions;

    void Init(const std::string& titleText);
};

class BackupEditor : public engine::Component {
public:
    bool WantsUpdates() const override { return false; }
    static constexpr int maxNumberOfBackups = 2;

    int columnBoundRange = 50;
    std::vector<engine::Ref<engine::Text>> boundsTexts;
    std::vector<engine::Ref<engine::GameObject>> columns;
    std::map<int, engine::Ref<BackupContainer>> backupContainersByLevelID;

    // The backups folder, ending in a separator (setting "tools.levelEditor.backupsPath").
    static std::string backupFilesLocation();

    // Rotates the level's backups and copies the level file in as version 0. False, with the reason,
    // when a file cannot be removed, moved or copied; the level file is then left alone.
    static bool CreateBackup(int levelID, std::string& why);
    // The level's backup files, by name.
    static std::vector<std::filesystem::path> GetFilesForLevelID(int levelID);
    static std::filesystem::path GetNextFileName(const std::filesystem::path& file);
    // The level number in a backup file's name ("level12_v0.json" -> 12); -1 when it has none.
    static int DetermineLevelID(const std::string& fileName);
    int GetColumnForLevelID(int levelID) const;

    // Rebuilds the panel from the folder.
    void Setup();
    void SetupBounds();

private:
    void InitStuff();
    bool SetupBackupContainers();
    BackupContainer* CreateContainer(int levelID);
    void CreateOption(int levelID, const std::filesystem::path& file);
    std::vector<float> columnCursor_;
};

}  // namespace Tansy::DevelopmentHelpers
