// Reading the story files: every action family by "ThisClassType" (with or without the module suffix),
// unreadable actions, the day and subtask files, and the checker's rules.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Json.h"
#include "story/StoryCatalog.h"
#include "story/actions/character/MoveCharacter.h"
#include "story/actions/dialogue/Choice.h"
#include "story/actions/dialogue/DialogueSentence.h"
#include "story/actions/dialogue/TimelineUserChoice.h"
#include "story/actions/flow/ActionDelay.h"
#include "story/actions/flow/ActionListSequential.h"
#include "story/actions/flow/ActionStartTaskConditional.h"
#include "story/actions/map/UpgradeFurniture.h"
#include "story/actions/popup/ActionPlayVideo.h"
#include "story/actions/popup/ShowStringPopup.h"
#include "story/tasks/HelperMethods.h"
#include "tests/story/StoryFixture.h"

namespace tansy::test {
namespace {

using namespace Tansy;
using namespace Tansy::TaskActions;

// Reads one action the way a story file's action is read, under the source name "test", which then
// prefixes the error texts. Pass errors to receive whatever the reader reported, or an empty
// string when there was nothing; without it, reading errors are dropped silently.
TaskActionPtr Read(const std::string& text, std::string* errors = nullptr) {
    auto json = engine::ParseJson(text);
    EXPECT_TRUE(json) << text;
    engine::ReadContext ctx;
    ctx.source = "test";
    TaskActionPtr action;
    engine::JsonCodec<TaskActionPtr>::Read(*json, action, ctx);
    if (errors) *errors = ctx.AllErrors();
    return action;
}

class StoryReadTest : public StoryFixture {};

// One small action per family, each checked on the fields that matter to it.
TEST_F(StoryReadTest, EveryActionFamilyReadsIntoItsClass) {
    // The check casts with dynamic_cast to a reference, which throws std::bad_cast on a wrong
    // class. GoogleTest reports that as a failure, so the cast is itself the test of the class.
    struct Case {
        const char* family;
        const char* json;
        std::function<void(TaskAction&)> check;
    };
    const std::vector<Case> cases = {
        {"flow", R"({"ThisClassType": "Tansy.TaskActions.ActionDelay, Assembly-CSharp", "duration": 2.5})",
         [](TaskAction& a) {
             auto& delay = dynamic_cast<ActionDelay&>(a);
             EXPECT_FLOAT_EQ(delay.duration, 2.5f);
             // The part from the comma on is gone: "Tansy.TaskActions.ActionDelay,
             // Assembly-CSharp" in the file is kept as the bare class name.
             EXPECT_EQ(delay.ThisClassType, "Tansy.TaskActions.ActionDelay");
         }},
        {"flow, derived",
         R"({"ThisClassType": "Tansy.TaskActions.ActionStartTaskConditional", "id": 4, "taskConditions": [2, 3]})",
         [](TaskAction& a) {
             auto& start = dynamic_cast<ActionStartTaskConditional&>(a);
             EXPECT_EQ(start.id, 4);
             EXPECT_EQ(start.taskConditions, (std::vector<int>{2, 3}));
         }},
        {"popup", R"({"ThisClassType": "Tansy.TaskActions.ShowStringPopup", "popupType": 12, "popupContent": "k"})",
         [](TaskAction& a) {
             auto& popup = dynamic_cast<ShowStringPopup&>(a);
             EXPECT_EQ(popup.popupType, Popups::PopupType::PopupNarator);
             EXPECT_EQ(popup.popupContent, "k");
         }},
        {"video", R"({"ThisClassType": "Tansy.TaskActions.ActionPlayVideo", "videoName": "Intro", "skipTime": 3})",
         [](TaskAction& a) {
             auto& video = dynamic_cast<ActionPlayVideo&>(a);
             EXPECT_EQ(video.videoName, "Intro");
             EXPECT_FLOAT_EQ(video.skipTime, 3.0f);
         }},
        {"dialogue", R"({"ThisClassType": "Tansy.TaskActions.DialogueSentence", "expression": 103, "text": "hi",
                        "addNewTask": [2]})",
         [](TaskAction& a) {
             auto& line = dynamic_cast<DialogueSentence&>(a);
             // The JSON names no speaker; it follows from the expression, and 103 has to give
             // Sheepie.
             EXPECT_EQ(line.Speaker(), CharacterType::Sheepie);
             // The field is an optional list, so a sentence that gives "addNewTask" can be told
             // from one that leaves it out.
             EXPECT_EQ(line.addNewTask, std::optional<std::vector<int>>(std::vector<int>{2}));
         }},
        {"dialogue, nested", R"({"ThisClassType": "Tansy.TaskActions.TimelineUserChoice", "askerOfTheQuestion": 1,
              "choices": [{"ThisClassType": "Tansy.TaskActions.Choice", "choiceText": "yes",
                           "actionList": [{"ThisClassType": "Tansy.TaskActions.ActionTodo"}]}]})",
         [](TaskAction& a) {
             auto& question = dynamic_cast<TimelineUserChoice&>(a);
             // This ends only the lambda, not the test, but it's enough to keep the next line from
             // indexing an empty list.
             ASSERT_EQ(question.choices.size(), 1u);
             auto& choice = dynamic_cast<Choice&>(*question.choices[0]);
             EXPECT_EQ(choice.choiceText, "yes");
             EXPECT_EQ(choice.actionList.size(), 1u);
             // Not in the JSON: the default of -1 has to survive reading. 0 would look like the
             // first choice.
             EXPECT_EQ(question.choiceNumber, -1);
         }},
        {"character", R"({"ThisClassType": "Tansy.TaskActions.MoveCharacter",
                          "Data": {"character": 4, "destination": {"x": 1.5, "y": -2}}})",
         [](TaskAction& a) {
             auto& move = dynamic_cast<MoveCharacter&>(a);
             EXPECT_EQ(move.Data.character, CharacterType::Sarah);
             EXPECT_FLOAT_EQ(move.Data.destination.x, 1.5f);
             // Also left out of the JSON, inside a "Data" object that is given, so a partly filled
             // object has to keep the defaults of its other fields.
             EXPECT_TRUE(move.Data.useStartingLocation);
         }},
        {"map", R"({"ThisClassType": "Tansy.TaskActions.UpgradeFurniture", "toUpgrade": 8, "reference": 7,
                    "relationships": {"1": 2, "2": 3}})",
         [](TaskAction& a) {
             auto& upgrade = dynamic_cast<UpgradeFurniture&>(a);
             EXPECT_EQ(upgrade.toUpgrade, FurnitureType::garden_fence);
             // JSON keys are strings, so "2" has to become the integer 2. If it didn't, at would
             // throw rather than add an entry.
             EXPECT_EQ(upgrade.relationships.at(2), 3);
             // Absent from the JSON, so this pins the class's default zoom.
             EXPECT_FLOAT_EQ(upgrade.ZoomAmount, 0.8f);
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.family);
        std::string errors;
        auto action = Read(c.json, &errors);
        EXPECT_EQ(errors, "");
        // This one stands in the test body, so a null action ends the whole test before the check
        // dereferences it; the remaining families aren't tried.
        ASSERT_TRUE(action);
        c.check(*action);
    }
}

// The three elements are of different classes and are stored as base pointers, so the names show
// both that each kept its own class and that the order of the file was kept.
TEST_F(StoryReadTest, AListKeepsEachElementsClassInOrder) {
    auto list = Read(R"({"ThisClassType": "Tansy.TaskActions.ActionListSequential", "actionList": [
        {"ThisClassType": "Tansy.TaskActions.ActionTodo", "message": "a"},
        {"ThisClassType": "Tansy.TaskActions.ActionDelay", "duration": 1},
        {"ThisClassType": "Tansy.TaskActions.AddTask", "nextTaskIDs": [1]}]})");
    auto& seq = dynamic_cast<ActionListSequential&>(*list);
    ASSERT_EQ(seq.actionList.size(), 3u);
    EXPECT_EQ(seq.actionList[0]->ThisClassType, "Tansy.TaskActions.ActionTodo");
    EXPECT_EQ(seq.actionList[1]->ThisClassType, "Tansy.TaskActions.ActionDelay");
    EXPECT_EQ(seq.actionList[2]->ThisClassType, "Tansy.TaskActions.AddTask");
}

// An unknown class, a class that is no action, a null entry or a missing name is a clear error with
// its place, and the action in its place finishes as soon as it starts, so no task waits on it.
TEST_F(StoryReadTest, UnreadableActionsAreErrorsThatFinishAtOnce) {
    // The error is only a fragment of the expected text, looked up with find, so the wording
    // around it may change without breaking the case.
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"ThisClassType": "Tansy.TaskActions.ActionFly"})", "unknown action class \"Tansy.TaskActions.ActionFly\""},
        {R"({"ThisClassType": "Tansy.Reward, Assembly-CSharp"})", "unknown action class"},
        {R"(null)", "a null action"},
        {R"({"duration": 1})", "without \"ThisClassType\""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string errors;
        // The bad entry is wrapped in a sequential list for two reasons: the error then has a
        // place to name, actionList[0], and the list can finish only if the action put in that
        // place does.
        auto action = Read(std::string(R"({"ThisClassType": "Tansy.TaskActions.ActionListSequential", "actionList": [)") +
                               c.json + "]}",
                           &errors);
        EXPECT_NE(errors.find("test: actionList[0]: "), std::string::npos) << errors;
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
        // Nothing but these calls drives the list. One start and two updates have to be enough for
        // its single element; an element that waited for something would leave the list
        // unfinished.
        action->DoAction();
        action->UpdateAction();
        action->UpdateAction();
        EXPECT_TRUE(action->IsFinished());
    }
}

TEST_F(StoryReadTest, EveryRegisteredClassIsCreatedByItsName) {
    auto names = engine::TypeRegistry<TaskAction>::Instance().Names();
    // The loop below can only check names that are registered, so a class whose registration got
    // lost would go unnoticed without this count. Adding or removing an action class means
    // changing the number.
    EXPECT_EQ(names.size(), 45u);
    for (auto& name : names) {
        SCOPED_TRACE(name);
        std::string errors;
        // No field but the class name is given, so every registered class has to read without
        // errors on its defaults alone. A field made mandatory in any of them would fail here.
        auto action = Read("{\"ThisClassType\": \"" + name + ", Assembly-CSharp\"}", &errors);
        EXPECT_EQ(errors, "");
        ASSERT_TRUE(action);
        EXPECT_EQ(action->ThisClassType, name);
        EXPECT_EQ(dynamic_cast<SkippedAction*>(action.get()), nullptr);
        // One class file per registered name, in one of the action folders.
        const std::string file = name.substr(name.rfind('.') + 1) + ".h";
        // The file name is what follows the last dot: "Tansy.TaskActions.ActionDelay" gives
        // ActionDelay.h, which is found under flow. A new action folder has to be added to the
        // list below, or its classes fail here.
        bool found = false;
        for (const char* group : {"flow", "popup", "dialogue", "character", "map"})
            found = found || std::filesystem::exists(std::string(TANSY_SOURCE_DIR) + "/story/actions/" + group + "/" + file);
        EXPECT_TRUE(found) << file;
    }
}

TEST_F(StoryReadTest, ResourcePaths) {
    using Helpers::HelperMethods;
    // The paths are relative to the resources root and carry no extension, though the day files on
    // disk end in .json.
    EXPECT_EQ(HelperMethods::GetPathToDays(0), "Days/Day0");
    EXPECT_EQ(HelperMethods::GetPathToTasks(12), "Days/Day12/Tasks");
    EXPECT_EQ(HelperMethods::GetPathToSubTask(2, 3, 0), "Days/Day2/Tasks/task3_subtask0");
}

TEST_F(StoryReadTest, ADayTakesItsFirstAndLastTaskFromItsListAndSubtasksUpToTheFirstGap) {
    WriteResource("Days/Day0/Tasks/task1_subtask3.json", R"({"costAmount": 9})");  // after a gap: never read
    std::vector<std::string> problems;
    auto day = StoryCatalog::LoadDay(0, &problems);
    ASSERT_TRUE(day);
    // The message is evaluated only when the expectation fails, which means the list has an
    // element, so front is never called on an empty vector.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(day->startingTask, 0);  // the file says 3 and 5 for four tasks
    EXPECT_EQ(day->endingTask, 3);
    EXPECT_EQ(day->numberOfTasks, 4);
    // Subtasks 0 and 1 exist and 2 doesn't, so the search stops there and the file written above
    // as subtask 3 isn't counted. A size of 3 would mean that the gap had been skipped.
    EXPECT_EQ(day->taskList[1]->subTasks.size(), 2u);
    EXPECT_EQ(day->taskList[1]->subTasks[1]->costAmount, 3);
    EXPECT_FALSE(day->taskList[1]->HasDelayedTask());
    EXPECT_EQ(day->rewardList.size(), 2u);
    // The fixture story has only days 0 and 1. A day without a file gives an empty result, which
    // callers use to tell that the story has ended.
    EXPECT_FALSE(StoryCatalog::LoadDay(2));
}

// This is the baseline for the next test, where each case breaks a copy of this same story. A rule
// that the intact story already broke could make a case there pass without its edit.
TEST_F(StoryReadTest, TheFixtureStoryPassesTheChecker) {
    StoryCatalog catalog;
    catalog.UseShippedLanguages();
    catalog.LoadAll();
    EXPECT_EQ(catalog.Days().size(), 2u);
    auto problems = catalog.Check();
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// Each plausible mistake of a story writer is found, named by its file.
TEST_F(StoryReadTest, TheCheckerNamesEachRuleABrokenStoryBreaks) {
    // Left open on purpose: subtask appends the actions and then "]}}", which closes the action
    // list, the root action and the subtask in that order.
    const std::string seq = R"({"ThisClassType": "Tansy.TaskActions.ActionListSequential", "actionList": [)";
    // Builds a whole subtask file around the given actions, separated by commas; an empty string
    // gives an empty list. For example, subtask("", 0, "task_lights") is a subtask that costs 0
    // and does nothing.
    auto subtask = [&](const std::string& actions, int cost = 2, const std::string& title = "task_sweep") {
        return R"({"costType": 1, "costAmount": )" + std::to_string(cost) + R"(, "title": ")" + title +
               R"(", "rootAction": )" + seq + actions + "]}}";
    };
    const std::string unlock3 = R"({"ThisClassType": "Tansy.TaskActions.AddTask", "nextTaskIDs": [3]})";
    struct Case {
        const char* rule;
        // Each pair is a path under the resources root and the file's new content. An empty
        // content deletes the file, which is how the case without subtask 0 is made.
        std::vector<std::pair<std::string, std::string>> files;
        const char* message;
    };
    // A case replaces whole files, so it restates a title and cost that break no rule unless they
    // are the mistake itself. In the hidden task case AddTask does name task 2, yet the error is
    // still expected: unlocking a hidden task doesn't start it. In the early ending case task 0
    // unlocks both 1 and 3, so the ending task is open while task 2 isn't.
    const std::vector<Case> cases = {
        {"an id off its position",
         {{"Days/Day1.json", R"({"taskList": [{"id": 0}, {"id": 7, "percentageInSlider": 100}]})"}},
         "Days/Day1: taskList[1]: id is 7, not its position 1"},
        {"a task without subtask 0", {{"Days/Day1/Tasks/task1_subtask0.json", ""}}, "taskList[1]: no subtask 0"},
        {"an ending task with two subtasks", {{"Days/Day1/Tasks/task1_subtask1.json", subtask("")}},
         "the day's ending task has 2 subtasks"},
        {"a free subtask after the first task", {{"Days/Day0/Tasks/task3_subtask0.json", subtask("", 0, "task_lights")}},
         "task3_subtask0: costs 0 star"},
        {"a hidden task nobody starts",
         {{"Days/Day0/Tasks/task1_subtask1.json",
           subtask(R"({"ThisClassType": "Tansy.TaskActions.AddTask", "nextTaskIDs": [2]})", 3, "task_paint")}},
         "taskList[2]: hidden, so it gets no card, and no action starts it"},
        {"a task number outside the day",
         {{"Days/Day1/Tasks/task1_subtask0.json",
           subtask(R"({"ThisClassType": "Tansy.TaskActions.ActionStartTask", "id": 6})", 1, "task_bench")}},
         "ActionStartTask starts task 6, which its day lacks"},
        {"the ending task unlocked early",
         {{"Days/Day0/Tasks/task0_subtask0.json",
           subtask(R"({"ThisClassType": "Tansy.TaskActions.AddTask", "nextTaskIDs": [1, 3]})", 0, "task_welcome")},
          {"Days/Day0/Tasks/task2_subtask0.json", subtask("", 1, "task_fence")}},
         "the ending task (3) is unlocked before task 2"},
        {"a speaker who never appeared",
         {{"Days/Day1/Tasks/task1_subtask0.json",
           subtask(R"({"ThisClassType": "Tansy.TaskActions.DialogueStart", "leftCharacters": [{"character": 0}]},
                      {"ThisClassType": "Tansy.TaskActions.DialogueSentence", "expression": 150, "text": "task_bench"},
                      {"ThisClassType": "Tansy.TaskActions.DialogueEnd"})",
                   1, "task_bench")}},
         "has Xavier speak before appearing"},
        {"a dialogue never ended",
         {{"Days/Day1/Tasks/task1_subtask0.json",
           subtask(R"({"ThisClassType": "Tansy.TaskActions.DialogueStart", "leftCharacters": [{"character": 0}]})", 1,
                   "task_bench")}},
         "task1_subtask0: a dialogue is started and never ended"},
        {"a null action", {{"Days/Day1/Tasks/task1_subtask0.json", subtask("null", 1, "task_bench")}},
         "Days/Day1/Tasks/task1_subtask0: rootAction.actionList[0]: a null action"},
        {"a missing furniture slot",
         {{"Days/Day1/Tasks/task1_subtask0.json",
           subtask(R"({"ThisClassType": "Tansy.TaskActions.UpgradeFurniture", "toUpgrade": 99})", 1, "task_bench")}},
         "UpgradeFurniture names furniture slot 99, which does not exist"},
        {"a missing text key", {{"Days/Day1/Tasks/task1_subtask0.json", subtask("", 1, "task_nothing")}},
         "title names text key \"task_nothing\", which the strings lack"},
        {"a missing video",
         {{"Days/Day1/Tasks/task1_subtask0.json",
           subtask(R"({"ThisClassType": "Tansy.TaskActions.ActionPlayVideo", "videoName": "Outro"})", 1, "task_bench")}},
         "names video \"Outro\", which does not exist"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // The story is laid down again for each case, so files that an earlier case changed or
        // deleted are back in their intact form. Without overwrite_existing the copy would fail on
        // a file that is already there.
        UseTempResources();
        std::filesystem::copy(std::string(TANSY_TEST_DATA) + "/story", engine::Paths::ResourcesRoot(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        for (auto& [path, text] : c.files) {
            auto file = std::filesystem::path(engine::Paths::ResourcesRoot()) / path;
            if (text.empty()) std::filesystem::remove(file);
            else WriteResource(path, text);
        }
        // This has to come after the edits and before LoadAll, so that the catalog reads the files
        // as they now are and not content cached from an earlier load.
        engine::Resources::ClearCache();
        StoryCatalog catalog;
        catalog.UseShippedLanguages();
        catalog.LoadAll();
        // The result covers errors met while reading as well as broken rules: the null action case
        // expects the reader's own text, with the place "rootAction.actionList[0]", among these
        // problems.
        auto problems = catalog.Check();
        bool found = false;
        std::string all;
        for (auto& p : problems) {
            // One matching problem is enough. Others are allowed, as a single mistake may break
            // several rules, and they are collected so that a failure shows what was reported
            // instead.
            found = found || p.find(c.message) != std::string::npos;
            all += p + "\n";
        }
        EXPECT_TRUE(found) << "wanted: " << c.message << "\ngot:\n" << all;
    }
}

}  // namespace
}  // namespace tansy::test
