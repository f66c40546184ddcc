#pragma once
// Loads the story files and checks them. The first pass reads every day and subtask file; its messages
// name the file and the field ("Days/Day2/Tasks/task3_subtask0: rootAction.actionList[2]: ..."). The
// second pass checks the rules that keep the story playable and every name an action gives (furniture
// slot, area, character, picture, video, text key, task number).

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/records/AreaSave.h"
#include "foundation/records/CharactersSave.h"
#include "foundation/records/CookbookTypes.h"
#include "foundation/records/FurnitureType.h"
#include "foundation/records/TimeOfDaySave.h"
#include "story/popups/VisualType.h"
#include "story/tasks/Day.h"

namespace Tansy {

class StoryCatalog {
public:
    // Reads day n with its subtask files; null when the day file is missing or unreadable. Problems of
    // the read are appended to problems.
    static std::shared_ptr<Day> LoadDay(int dayIndex, std::vector<std::string>* problems = nullptr);
    static bool DayExists(int dayIndex);

    // The catalog the running game checks actions against: the task system's current day and the text
    // keys of the language in use.
    static StoryCatalog& ForRunningGame();

    // First pass over the whole story: every day file from Day0 to the first missing one.
    void LoadAll();
    // Second pass: every rule and reference; one message per fault, empty when the story is sound.
    std::vector<std::string> Check();

    // Replaces every action of the tree whose check fails with one that is passed over, logging once why.
    void ReplaceInvalidActions(TaskActionPtr& root, const std::string& source);

    // The text keys a check requires (every language's, for the checker); empty means no text check.
    void SetTextKeys(std::set<std::string> keys) { textKeys_ = std::move(keys); }
    // Reads the keys of every language under "Languages/" and keeps those all languages share.
    void UseShippedLanguages();

    const std::vector<std::shared_ptr<Day>>& Days() const { return days_; }
    const std::vector<std::string>& LoadProblems() const { return loadProblems_; }

    // Checks the actions call; each returns "" or the reason.
    bool HasTask(int taskID) const;
    std::string CheckCharacter(CharacterType character) const;
    std::string CheckFurniture(FurnitureType furniture) const;
    std::string CheckArea(AreaManagement::AreaType area) const;
    std::string CheckTimeOfDay(TimeOfDay time) const;
    std::string CheckRecipe(Cookbook::RecipeType recipe, Cookbook::CollectionType collection) const;
    std::string CheckTextKey(const std::string& key) const;
    std::string CheckVideo(const std::string& videoName) const;
    std::string CheckVisual(VisualType visual) const;
    std::string CheckTransition(const std::string& transitionPrefab) const;

    // The day whose task numbers HasTask accepts.
    void SetDay(const Day* day) { day_ = day; }

private:
    void CheckDay(int dayIndex, Day& day, std::vector<std::string>& out);

    std::vector<std::shared_ptr<Day>> days_;
    std::vector<std::string> loadProblems_;
    std::set<std::string> textKeys_;
    std::vector<std::string> missingLanguages_;
    const Day* day_ = nullptr;
};

}  // namespace Tansy
