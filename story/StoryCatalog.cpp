/*
 * Loads the story's days from JSON resources, checks them, and describes what is wrong as text.
 * LoadAll and UseShippedLanguages fill the catalog and Check then reports on the loaded days,
 * while ForRunningGame points one shared catalog at the day in play. Actions judge themselves
 * through Validate, which is handed the catalog; the small Check methods return an empty string
 * for a good value, or else a phrase that can follow the action's name. CheckDay adds what a
 * single action cannot see: dialogue order and whether tasks can be reached.
 */
#include "story/StoryCatalog.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/localization/LocalizationManager.h"
#include "story/actions/dialogue/ActionIntroduceCharacterInDialogue.h"
#include "story/actions/dialogue/ActionRemoveCharacterFromDialogue.h"
#include "story/actions/dialogue/DialogueEnd.h"
#include "story/actions/dialogue/DialogueSentence.h"
#include "story/actions/dialogue/DialogueStart.h"
#include "story/actions/dialogue/TimelineUserChoice.h"
#include "story/actions/flow/ActionStartTask.h"
#include "story/actions/flow/ActionStartTaskConditional.h"
#include "story/actions/flow/AddTask.h"
#include "story/tasks/HelperMethods.h"
#include "story/tasks/TaskSystemController.h"

namespace Tansy {

using Helpers::HelperMethods;
using namespace TaskActions;

namespace {

// A number cast to an enum need not match an entry, so the value is looked for among the listed
// ones.
template <class E>
bool IsNamed(E value) {
    for (auto& [v, name] : engine::EnumEntries<E>())
        if (v == value) return true;
    return false;
}

// Reads one JSON resource into value; false (with the problem noted) when it is missing or malformed.
template <class T>
bool ReadResource(const std::string& path, T& value, engine::Json* source, std::vector<std::string>* problems) {
    auto json = engine::Resources::LoadJson(path);
    if (!json) {
        if (problems) problems->push_back(path + ": the file cannot be read as JSON");
        return false;
    }
    // The context collects errors in single fields. They are passed on but don't fail the read, so
    // value can come back incomplete with a result of true.
    engine::ReadContext ctx;
    ctx.source = path;
    engine::FromJson(*json, value, ctx);
    if (problems)
        for (auto& e : ctx.errors) problems->push_back(e);
    if (source) *source = *json;
    return true;
}

}  // namespace

bool StoryCatalog::DayExists(int dayIndex) {
    return dayIndex >= 0 && engine::Resources::Exists(HelperMethods::GetPathToDays(dayIndex));
}

std::shared_ptr<Day> StoryCatalog::LoadDay(int dayIndex, std::vector<std::string>* problems) {
    if (!DayExists(dayIndex)) return nullptr;
    auto day = std::make_shared<Day>();
    if (!ReadResource(HelperMethods::GetPathToDays(dayIndex), *day, nullptr, problems)) return nullptr;
    // A null entry in the task list would be a task nobody can play; it keeps its place so the numbers of
    // the others stay right.
    for (auto& task : day->taskList)
        if (!task) task = std::make_shared<DayTask>();
    // The count bounds the loop below, which indexes taskList with it, so it must be set after the
    // list is read.
    day->SetNumberOfTasks();
    for (int t = 0; t < day->numberOfTasks; ++t) {
        // Subtasks are found by probing numbers from 0 to the first gap: with 0, 1 and 3 present,
        // 3 is not loaded. An unreadable one ends the search too, so later ones can't slide into
        // its number.
        for (int s = 0;; ++s) {
            const std::string path = HelperMethods::GetPathToSubTask(dayIndex, t, s);
            if (!engine::Resources::Exists(path)) break;
            auto subTask = std::make_shared<SubTask>();
            engine::Json source;
            if (!ReadResource(path, *subTask, &source, problems)) break;
            subTask->source = path;
            if (source.is_object()) {
                if (auto it = source.find("rootAction"); it != source.end()) subTask->rootActionSource = *it;
            }
            day->taskList[static_cast<size_t>(t)]->subTasks.push_back(std::move(subTask));
        }
    }
    return day;
}

StoryCatalog& StoryCatalog::ForRunningGame() {
    // One static object is refilled on each call. day_ is a bare pointer to the controller's
    // current day and owns nothing, so call again after the day changes instead of holding on to
    // the result.
    static StoryCatalog catalog;
    auto* tasks = TaskSystemController::Instance();
    catalog.day_ = tasks ? tasks->currentDay.get() : nullptr;
    catalog.textKeys_.clear();
    for (auto& [key, text] : Localization::LocalizationManager::languageKeys) catalog.textKeys_.insert(key);
    return catalog;
}

void StoryCatalog::LoadAll() {
    days_.clear();
    loadProblems_.clear();
    // Days count up from 0 and stop at the first missing file.
    for (int d = 0; DayExists(d); ++d) {
        auto day = LoadDay(d, &loadProblems_);
        if (!day) {
            loadProblems_.push_back(HelperMethods::GetPathToDays(d) + ": the day cannot be loaded");
            // An empty day holds the place, so an index in days_ stays the day's number in later
            // messages.
            day = std::make_shared<Day>();
        }
        days_.push_back(std::move(day));
    }
}

void StoryCatalog::UseShippedLanguages() {
    using Localization::LocalizationManager;
    // LoadLanguage writes to the manager's shared tables, so the current keys and language are put
    // aside here and restored after the loop.
    const auto savedKeys = LocalizationManager::languageKeys;
    const auto savedLanguage = LocalizationManager::activeLanguage;
    std::map<std::string, int> seen;
    int languages = 0;
    for (auto& file : engine::Resources::List("Languages", {".xml"})) {
        // "Languages/EN/strings"
        auto first = file.find('/');
        // In "Languages/EN/strings" the slashes are at 9 and 12, so the name is the 2 characters
        // from 10. A path with fewer slashes is passed over.
        auto second = file.find('/', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        if (!LocalizationManager::LoadLanguage(file.substr(first + 1, second - first - 1))) continue;
        ++languages;
        for (auto& [key, text] : LocalizationManager::languageKeys) seen[key] += 1;
    }
    LocalizationManager::languageKeys = savedKeys;
    LocalizationManager::activeLanguage = savedLanguage;
    textKeys_.clear();
    // A key stays just when each loaded language has it: with 3 languages, one seen twice is
    // dropped, and CheckTextKey will then report it.
    for (auto& [key, count] : seen)
        if (count == languages) textKeys_.insert(key);
}

// Without a day there is nothing to compare with, so whatever id is given passes.
bool StoryCatalog::HasTask(int taskID) const { return !day_ || (taskID >= 0 && taskID < day_->numberOfTasks); }

std::string StoryCatalog::CheckCharacter(CharacterType character) const {
    return IsNamed(character) ? "" : "names character " + std::to_string(static_cast<int>(character)) + ", which does not exist";
}

std::string StoryCatalog::CheckFurniture(FurnitureType furniture) const {
    // The none entry is listed in the enum but is not a slot, so IsNamed alone would let it
    // through.
    if (furniture == FurnitureType::none || !IsNamed(furniture))
        return "names furniture slot " + std::to_string(static_cast<int>(furniture)) + ", which does not exist";
    return "";
}

std::string StoryCatalog::CheckArea(AreaManagement::AreaType area) const {
    return IsNamed(area) ? "" : "names area " + std::to_string(static_cast<int>(area)) + ", which does not exist";
}

std::string StoryCatalog::CheckTimeOfDay(TimeOfDay time) const {
    return IsNamed(time) ? "" : "names time of day " + std::to_string(static_cast<int>(time)) + ", which does not exist";
}

std::string StoryCatalog::CheckRecipe(Cookbook::RecipeType recipe, Cookbook::CollectionType collection) const {
    if (recipe == Cookbook::RecipeType::None || !IsNamed(recipe))
        return "names recipe " + std::to_string(static_cast<int>(recipe)) + ", which does not exist";
    if (!IsNamed(collection))
        return "names collection " + std::to_string(static_cast<int>(collection)) + ", which does not exist";
    return "";
}

std::string StoryCatalog::CheckTextKey(const std::string& key) const {
    // An empty set means no strings were loaded, and the check is off; otherwise each key would be
    // reported.
    if (textKeys_.empty()) return "";
    return textKeys_.count(key) ? "" : "names text key \"" + key + "\", which the strings lack";
}

std::string StoryCatalog::CheckVideo(const std::string& videoName) const {
    // The name comes from data, so its path is tested before the file is looked up.
    if (videoName.empty() || !engine::Resources::IsSafePath("Videos/" + videoName) ||
        !engine::Resources::Exists("Videos/" + videoName, {".mp4", ".webm", ".mkv", ".ogv"}))
        return "names video \"" + videoName + "\", which does not exist";
    return "";
}

std::string StoryCatalog::CheckVisual(VisualType visual) const {
    // The number must be a listed one before its name can build the path.
    if (!IsNamed(visual)) return "names picture " + std::to_string(static_cast<int>(visual)) + ", which does not exist";
    const std::string path = "Visuals/" + engine::EnumToString(visual);
    return engine::Resources::Exists(path, {".png"}) ? "" : "names picture " + path + ", which does not exist";
}

std::string StoryCatalog::CheckTransition(const std::string& transitionPrefab) const {
    // "region_item[_more]": the first two parts name the furniture slot it plays on.
    auto first = transitionPrefab.find('_');
    // "hall_lamp_gold" gives "hall_lamp". With one underscore or none, second is npos and substr
    // takes the whole name.
    auto second = first == std::string::npos ? std::string::npos : transitionPrefab.find('_', first + 1);
    auto slot = transitionPrefab.substr(0, second);
    if (!engine::EnumFromString<FurnitureType>(slot))
        return "names transition \"" + transitionPrefab + "\", whose furniture slot does not exist";
    return "";
}

void StoryCatalog::ReplaceInvalidActions(TaskActionPtr& root, const std::string& source) {
    // The pointer is taken by reference, so an assignment replaces the action inside its parent.
    // The std::function gives the lambda a name it can pass on for the recursion.
    std::function<void(TaskActionPtr&)> visit = [&](TaskActionPtr& action) {
        if (!action) return;
        // An earlier replacement is left alone and keeps its first reason.
        if (dynamic_cast<SkippedAction*>(action.get())) return;
        std::string why = action->Validate(*this);
        if (!why.empty()) {
            auto skipped = std::make_shared<SkippedAction>();
            // The old action is read before the assignment below lets go of it. Its children go
            // with it, so they are not validated.
            skipped->ThisClassType = action->ThisClassType;
            skipped->reason = source + ": " + action->ThisClassType + " " + why;
            action = skipped;
            return;
        }
        action->ForEachChild(visit);
    };
    visit(root);
}

namespace {

// Dialogue state while a subtask's tree is walked in playing order.
struct DialogueWalk {
    // WalkTree passes one of these by reference through a subtask's tree, so an action sees what
    // those played before it did.
    bool open = false;
    std::set<CharacterType> speakers;
};

struct TaskLinks {
    std::vector<int> unlocks;  // AddTask and lines that add tasks
    std::vector<int> starts;   // queued starts
};

void WalkTree(TaskActionPtr& action, DialogueWalk& dialogue, TaskLinks& links, const StoryCatalog& catalog,
              const std::string& where, std::vector<std::string>& out) {
    if (!action || dynamic_cast<SkippedAction*>(action.get())) return;
    const std::string name = where + ": " + action->ThisClassType;
    // An invalid action is reported, yet its effects still count, so one mistake doesn't bring
    // false dialogue errors after it.
    if (auto why = action->Validate(catalog); !why.empty()) out.push_back(name + " " + why);

    if (auto* start = dynamic_cast<DialogueStart*>(action.get())) {
        if (dialogue.open) out.push_back(name + " opens a dialogue inside another");
        dialogue.open = true;
        // Speakers of an earlier dialogue remain in the set after its end, so a new start clears
        // them.
        dialogue.speakers.clear();
        for (auto& c : start->leftCharacters) dialogue.speakers.insert(c.character);
        for (auto& c : start->rightCharacters) dialogue.speakers.insert(c.character);
    } else if (auto* line = dynamic_cast<DialogueSentence*>(action.get())) {
        if (!dialogue.open) out.push_back(name + " speaks outside a dialogue");
        else if (!dialogue.speakers.count(line->Speaker()))
            out.push_back(name + " has " + engine::EnumToString(line->Speaker()) + " speak before appearing");
        if (line->addNewTask)
            links.unlocks.insert(links.unlocks.end(), line->addNewTask->begin(), line->addNewTask->end());
    } else if (auto* in = dynamic_cast<ActionIntroduceCharacterInDialogue*>(action.get())) {
        if (!dialogue.open) out.push_back(name + " introduces a speaker outside a dialogue");
        dialogue.speakers.insert(in->Data.characterInAction.character);
    } else if (auto* outOf = dynamic_cast<ActionRemoveCharacterFromDialogue*>(action.get())) {
        if (!dialogue.open) out.push_back(name + " removes a speaker outside a dialogue");
        dialogue.speakers.erase(outOf->Data.characterToRemoveFromDialogue);
    } else if (dynamic_cast<DialogueEnd*>(action.get())) {
        if (!dialogue.open) out.push_back(name + " ends a dialogue that was not started");
        dialogue.open = false;
    } else if (auto* question = dynamic_cast<TimelineUserChoice*>(action.get())) {
        if (!dialogue.open) out.push_back(name + " asks outside a dialogue");
        else if (!dialogue.speakers.count(question->askerOfTheQuestion))
            out.push_back(name + " has " + engine::EnumToString(question->askerOfTheQuestion) + " ask before appearing");
        // Each answer plays from the same point; the walk goes on from the last one's end.
        DialogueWalk before = dialogue;
        // An answer starts from the saved state, so a speaker introduced in one is not present in
        // the next. The links are not restored: tasks from all answers add up.
        for (auto& choice : question->choices) {
            dialogue = before;
            WalkTree(choice, dialogue, links, catalog, where, out);
        }
        // The answers are walked above, so the general descent at the end is skipped.
        return;
    } else if (auto* add = dynamic_cast<AddTask*>(action.get())) {
        links.unlocks.insert(links.unlocks.end(), add->nextTaskIDs.begin(), add->nextTaskIDs.end());
    } else if (auto* start = dynamic_cast<ActionStartTask*>(action.get())) {
        links.starts.push_back(start->id);
    }
    action->ForEachChild([&](TaskActionPtr& child) { WalkTree(child, dialogue, links, catalog, where, out); });
}

}  // namespace

void StoryCatalog::CheckDay(int dayIndex, Day& day, std::vector<std::string>& out) {
    // From here HasTask measures ids against this day, also for the Validate calls made during the
    // walk.
    SetDay(&day);
    const std::string dayPath = HelperMethods::GetPathToDays(dayIndex);
    if (day.numberOfTasks == 0) {
        out.push_back(dayPath + ": the day has no tasks");
        return;
    }
    std::vector<TaskLinks> links(static_cast<size_t>(day.numberOfTasks));
    for (int t = 0; t < day.numberOfTasks; ++t) {
        DayTask& task = *day.taskList[static_cast<size_t>(t)];
        const std::string taskPath = dayPath + ": taskList[" + std::to_string(t) + "]";
        if (task.id != t) out.push_back(taskPath + ": id is " + std::to_string(task.id) + ", not its position " + std::to_string(t));
        if (task.subTasks.empty()) {
            out.push_back(taskPath + ": no subtask 0 (" + HelperMethods::GetPathToSubTask(dayIndex, t, 0) + " is missing)");
            continue;
        }
        const bool edge = t == day.startingTask || t == day.endingTask;
        if (edge && task.subTasks.size() != 1)
            out.push_back(taskPath + ": the day's " + (t == day.startingTask ? "starting" : "ending") + " task has " +
                          std::to_string(task.subTasks.size()) + " subtasks, not one");
        for (size_t s = 0; s < task.subTasks.size(); ++s) {
            SubTask& subTask = *task.subTasks[s];
            if (t != day.startingTask && (subTask.costAmount < 1 || subTask.costType != ConsumableType::star))
                out.push_back(subTask.source + ": costs " + std::to_string(subTask.costAmount) + " " +
                              engine::EnumToString(subTask.costType) + "; a subtask after the first task costs at least one star");
            if (!subTask.rootAction) out.push_back(subTask.source + ": no rootAction");
            if (auto why = CheckTextKey(subTask.title); !why.empty()) out.push_back(subTask.source + ": title " + why);
            if (!subTask.icon.empty() && !engine::Resources::Exists(subTask.icon, {".png"}))
                out.push_back(subTask.source + ": icon \"" + subTask.icon + "\" does not exist");
            // Each subtask gets a new walk: a dialogue can't carry over from one to the next.
            DialogueWalk dialogue;
            WalkTree(subTask.rootAction, dialogue, links[static_cast<size_t>(t)], *this, subTask.source, out);
            if (dialogue.open) out.push_back(subTask.source + ": a dialogue is started and never ended");
        }
    }
    // Which tasks the day's actions reach from its first task, in the order they become playable.
    std::vector<int> order{day.startingTask};
    std::vector<bool> reached(static_cast<size_t>(day.numberOfTasks), false);
    std::vector<bool> started(static_cast<size_t>(day.numberOfTasks), false);
    reached[static_cast<size_t>(day.startingTask)] = true;
    // The list is queue and result at once, and it is indexed because push_back can move its
    // storage. If task 0 unlocks 1 and 2, and task 1 starts 3, the order is 0, 1, 2, 3. The
    // reached flags keep an id from entering twice, so links that form a circle still end.
    for (size_t i = 0; i < order.size(); ++i) {
        auto& l = links[static_cast<size_t>(order[i])];
        // Starts are noted apart from unlocks, because a hidden task gets no card and needs a
        // start; an unlock won't do.
        for (int id : l.starts)
            if (HasTask(id)) started[static_cast<size_t>(id)] = true;
        for (auto* list : {&l.unlocks, &l.starts})
            for (int id : *list)
                if (HasTask(id) && !reached[static_cast<size_t>(id)]) {
                    reached[static_cast<size_t>(id)] = true;
                    order.push_back(id);
                }
    }
    for (int t = 0; t < day.numberOfTasks; ++t) {
        const std::string taskPath = dayPath + ": taskList[" + std::to_string(t) + "]";
        if (!reached[static_cast<size_t>(t)]) out.push_back(taskPath + ": no action of the day unlocks or starts it");
        if (day.taskList[static_cast<size_t>(t)]->isHidden && t != day.startingTask && !started[static_cast<size_t>(t)])
            out.push_back(taskPath + ": hidden, so it gets no card, and no action starts it");
    }
    // The last task found must be the ending one: if 0 unlocks 3 and then 1, the order is 0, 3, 1
    // and ending task 3 is reported. An ending task that was not reached has its message from the
    // loop above.
    if (reached[static_cast<size_t>(day.endingTask)] && order.back() != day.endingTask)
        out.push_back(dayPath + ": the ending task (" + std::to_string(day.endingTask) +
                      ") is unlocked before task " + std::to_string(order.back()) + "; it must unlock last");
    SetDay(nullptr);
}

std::vector<std::string> StoryCatalog::Check() {
    // This is a copy, so calling Check again doesn't pile up messages.
    std::vector<std::string> out = loadProblems_;
    for (size_t d = 0; d < days_.size(); ++d) CheckDay(static_cast<int>(d), *days_[d], out);
    return out;
}

}  // namespace Tansy
