/*
 * Keeps rotated copies of level files in one folder and shows them in a panel. The file name is
 * the only record of a backup's level and version, so the code that writes, parses and rotates
 * names has to agree. CreateBackup makes room, moves the remaining versions up by one and copies
 * the level file in as version 0. Setup clears the panel and rebuilds it from a folder scan, with
 * one container per level and one option row per file. An option's Revert writes its file back
 * through the LevelEditor.
 */
#include "tools/level_editor/BackupEditor.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/core/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/debug/NumberText.h"
#include "tools/level_editor/EditorWidgets.h"
#include "tools/level_editor/LevelEditor.h"

namespace fs = std::filesystem;

namespace Tansy::DevelopmentHelpers {
namespace {

std::string LocalDateTime(const fs::path& file) {
    std::error_code ec;
    auto when = fs::last_write_time(file, ec);
    if (ec) return "";
    // The file clock and the system clock may count from different starting points, so the file's
    // age is measured on the first and applied to the present time of the second.
    auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        when - fs::file_time_type::clock::now() + std::chrono::system_clock::now());
    std::time_t t = std::chrono::system_clock::to_time_t(system);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[64];
    std::strftime(buf, sizeof buf, "%x %X", &local);
    return buf;
}

}  // namespace

std::string BackupEditor::backupFilesLocation() {
    std::string dir = engine::Settings::GetString("tools.levelEditor.backupsPath", "");
    if (dir.empty()) dir = (fs::path(engine::Paths::DataDir()) / "LevelBackups").string();
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

int BackupEditor::DetermineLevelID(const std::string& fileName) {
    std::string stem = fs::path(fileName).stem().string();
    // The level is what stands before the first '_', or the whole stem without one.
    // "level12_v0.json" gives "level12", then "12"; a remainder that is not a whole number of 0 or
    // more gives -1.
    std::string first = stem.substr(0, stem.find('_'));
    for (size_t at; (at = first.find("level")) != std::string::npos;) first.erase(at, 5);
    int id = -1;
    if (!ParseExactNumber(first, id) || id < 0) return -1;
    return id;
}

std::vector<fs::path> BackupEditor::GetFilesForLevelID(int levelID) {
    std::vector<fs::path> files;
    std::error_code ec;
    // The error-code overloads keep a missing folder from throwing: ec is set, the loop never
    // starts and the list is empty.
    for (fs::directory_iterator it(backupFilesLocation(), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json" &&
            DetermineLevelID(it->path().filename().string()) == levelID)
            files.push_back(it->path());
    // Directory order is unspecified. CreateBackup needs this sort, which puts "_v0" before "_v1",
    // because it removes from the back and renames from the back.
    std::sort(files.begin(), files.end());
    return files;
}

fs::path BackupEditor::GetNextFileName(const fs::path& file) {
    std::string stem = file.stem().string();
    auto cut = stem.find('_');
    std::string first = stem.substr(0, cut);
    std::string version = cut == std::string::npos ? "" : stem.substr(cut + 1);
    // Strips the leading "v", so "v1" becomes "1" and the new name ends in "_v2". With no number
    // to read, n stays 0: "level7.json" becomes "level7_v1.json".
    version.erase(0, version.find_first_not_of('v'));
    int n = 0;
    std::from_chars(version.data(), version.data() + version.size(), n);
    return fs::path(backupFilesLocation()) / (first + "_v" + std::to_string(n + 1) + ".json");
}

bool BackupEditor::CreateBackup(int levelID, std::string& why) {
    std::error_code ec;
    fs::create_directories(backupFilesLocation(), ec);
    if (ec) {
        why = "cannot create the backups folder " + backupFilesLocation() + ": " + ec.message();
        return false;
    }
    // With a limit of 2 and both v0 and v1 present, v1 is removed, v0 becomes v1 and the level
    // file is copied in as the new v0.
    auto files = GetFilesForLevelID(levelID);
    if (static_cast<int>(files.size()) >= maxNumberOfBackups) {
        // Only the newest version moves up; everything past it goes.
        while (static_cast<int>(files.size()) >= maxNumberOfBackups) {
            fs::remove(files.back(), ec);
            if (ec) {
                why = "cannot remove " + files.back().string() + ": " + ec.message();
                return false;
            }
            files.pop_back();
        }
    }
    // Goes from the highest version down, because rename replaces an existing target: moving v0
    // first would destroy a v1 still waiting to move.
    for (auto it = files.rbegin(); it != files.rend(); ++it) {
        fs::rename(*it, GetNextFileName(*it), ec);
        if (ec) {
            why = "cannot rename " + it->string() + ": " + ec.message();
            return false;
        }
    }
    fs::path level = fs::path(LevelEditor::levelsPath()) / LevelEditor::GetFileName(levelID);
    fs::copy_file(level, fs::path(backupFilesLocation()) / ("level" + std::to_string(levelID) + "_v0.json"),
                  fs::copy_options::overwrite_existing, ec);
    if (ec) {
        why = "cannot copy " + level.string() + " to the backups: " + ec.message();
        return false;
    }
    return true;
}

int BackupEditor::GetColumnForLevelID(int levelID) const {
    int range = std::max(1, columnBoundRange);
    int last = std::max(0, static_cast<int>(columns.size()) - 1);
    // With a range of 50, level 49 goes to column 0 and level 120 to column 2; level 260 would be
    // 5 and is held at 2, or at the last column if there are fewer. With no columns the result is
    // still 0, so callers must check for that before indexing.
    return std::clamp(levelID / range, 0, std::min(2, last));
}

void BackupEditor::InitStuff() {
    for (auto& [id, container] : backupContainersByLevelID)
        if (container) engine::DestroyImmediate(container->gameObject());
    backupContainersByLevelID.clear();
}

void BackupEditor::SetupBounds() {
    const int m = static_cast<int>(boundsTexts.size());
    for (int i = 0; i < m; ++i) {
        if (!boundsTexts[i]) continue;
        // The last text is open-ended: three texts and a range of 50 read "0 - 49", "50 - 99" and
        // "100+".
        boundsTexts[i]->text = i < m - 1 ? std::to_string(i * columnBoundRange) + " - " +
                                               std::to_string((i + 1) * columnBoundRange - 1)
                                         : std::to_string((m - 1) * columnBoundRange) + "+";
    }
}

BackupContainer* BackupEditor::CreateContainer(int levelID) {
    // columnCursor_ holds the offset at which the column's next group starts. A title adds 20 and
    // each option row 22, so a group with two rows moves it on by 64.
    int c = GetColumnForLevelID(levelID);
    auto* column = columns[c].Get();
    float width = engine::RectTransform::Of(column)->sizeDelta.x;
    auto* go = EditorWidgets::Rect(column, "Level " + std::to_string(levelID), {0, columnCursor_[c]}, {width, 20})
                   ->gameObject();
    auto* container = go->AddComponent<BackupContainer>();
    container->title = EditorWidgets::Label(go, "Title", "", {0, 0}, {width, 20}, 13, true);
    container->options = go;
    container->Init("Level " + std::to_string(levelID));
    columnCursor_[c] += 20;
    return container;
}

void BackupEditor::CreateOption(int levelID, const fs::path& file) {
    auto* container = backupContainersByLevelID[levelID].Get();
    int c = GetColumnForLevelID(levelID);
    auto* column = columns[c].Get();
    float width = engine::RectTransform::Of(column)->sizeDelta.x;
    // Entries sit in the column under their group's title; the group's object owns them.
    auto* row = EditorWidgets::Rect(container->options.Get(), file.filename().string(),
                                    {8, 20 + 22 * static_cast<float>(container->listOfOptions.size())}, {width - 8, 22})
                    ->gameObject();
    auto* option = row->AddComponent<BackupOption>();
    option->shortFileName = EditorWidgets::Label(row, "Name", "", {0, 0}, {width * 0.34f, 22}, 12);
    option->dateCreated = EditorWidgets::Label(row, "Date", "", {width * 0.34f, 0}, {width * 0.44f, 22}, 11);
    // The button's handler tests this Ref before it calls Revert, so it does not rely on the bare
    // pointer.
    engine::Ref<BackupOption> ref(option);
    EditorWidgets::Button(row, "Revert", "Revert", {width * 0.78f, 1}, {width * 0.2f, 20}, [ref] {
        if (ref) ref->Revert();
    });
    option->Init(file.string(), file.filename().string(), LocalDateTime(file), levelID);
    container->listOfOptions.emplace_back(option);
    columnCursor_[c] += 22;
}

bool BackupEditor::SetupBackupContainers() {
    std::vector<std::pair<int, fs::path>> files;
    std::error_code ec;
    fs::directory_iterator it(backupFilesLocation(), ec);
    if (ec) return true;  // no backups yet
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        int id = DetermineLevelID(it->path().filename().string());
        // One name without a level ends the scan, and Setup then leaves the panel empty. No widget
        // has been made by this point, since files are only collected here.
        if (id < 0) {
            if (auto* editor = LevelEditor::Existing())
                editor->ConsoleLog("Backups: " + it->path().filename().string() + " names no level", false);
            return false;
        }
        files.emplace_back(id, it->path());
    }
    // Sorting by level keeps each level's files together. A new group starts at the column cursor,
    // so all rows of the previous group must have been counted by then, or the two would overlap.
    std::sort(files.begin(), files.end());
    for (auto& [id, path] : files) {
        if (!backupContainersByLevelID.count(id)) backupContainersByLevelID[id] = CreateContainer(id);
        CreateOption(id, path);
    }
    return true;
}

void BackupEditor::Setup() {
    InitStuff();
    SetupBounds();
    // The cursors restart at 0, or the new groups would start below the space the old ones took.
    // The check for no columns must come before any container is made, because CreateContainer
    // indexes the list.
    columnCursor_.assign(columns.size(), 0.f);
    if (columns.empty()) return;
    if (!SetupBackupContainers()) InitStuff();
}

void BackupContainer::Init(const std::string& titleText) {
    if (title) title->text = titleText;
}

void BackupOption::Init(const std::string& longName, const std::string& shortName, const std::string& date,
                        int level) {
    longFileName = longName;
    levelID = level;
    if (shortFileName) shortFileName->text = shortName;
    if (dateCreated) dateCreated->text = date;
}

void BackupOption::Revert() {
    auto* editor = LevelEditor::Existing();
    if (!editor) return;
    std::ifstream in(longFileName, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        editor->ConsoleLog("Failed. Cannot read " + longFileName, false);
        return;
    }
    // The whole text is in memory before the save, because keeping the current file rotates the
    // backups and may rename or remove the very file being restored.
    std::string content = text.str();
    std::string name = fs::path(longFileName).filename().string();
    // The current file is kept before it is overwritten, so a revert can itself be undone.
    if (!editor->SaveToDisk(levelID, content, true)) return;
    editor->ReloadAfterRevert(levelID);
    editor->ConsoleLog("Reverted back to: " + name, true);
}

}  // namespace Tansy::DevelopmentHelpers
