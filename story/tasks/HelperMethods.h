#pragma once
// Resource paths of the story files.

#include <string>

namespace Tansy::Helpers {

class HelperMethods {
public:
    // "Days/Day2"
    static std::string GetPathToDays(int dayNumber) { return "Days/Day" + std::to_string(dayNumber); }
    // "Days/Day2/Tasks"
    static std::string GetPathToTasks(int dayNumber) { return GetPathToDays(dayNumber) + "/Tasks"; }
    // "Days/Day2/Tasks/task3_subtask0"
    static std::string GetPathToSubTask(int day, int taskInTheDay, int subTaskInTheTask) {
        return GetPathToTasks(day) + "/task" + std::to_string(taskInTheDay) + "_subtask" +
               std::to_string(subTaskInTheTask);
    }
};

}  // namespace Tansy::Helpers
