#pragma once
// One story day: its tasks, each a chain of subtasks, and the rewards along its progress slider.

#include <memory>
#include <vector>

#include "foundation/rewards/Reward.h"
#include "story/tasks/SubTask.h"

namespace Tansy {

class DayTask {
public:
    std::vector<std::shared_ptr<SubTask>> subTasks;  // appended from the subtask files by the loader
    int currentDialogueID = 0;
    int id = 0;  // must equal the task's position in its day's list
    float percentageInSlider = 0;
    bool isHidden = false;

    bool HasDelayedTask() const {
        for (auto& s : subTasks)
            if (dynamic_cast<const DelaySubTask*>(s.get())) return true;
        return false;
    }

    template <class V>
    void Fields(V& v) {
        v("currentDialogueID", currentDialogueID);
        v("id", id);
        v("percentageInSlider", percentageInSlider);
        v("isHidden", isHidden);
    }
};

class DayReward {
public:
    int percentToGiveAt = 0;
    std::vector<Reward> rewards;

    template <class V>
    void Fields(V& v) {
        v("percentToGiveAt", percentToGiveAt);
        v("rewards", rewards);
    }
};

class Day {
public:
    int startingTask = 0;
    int endingTask = 0;
    std::vector<std::shared_ptr<DayTask>> taskList;
    std::vector<DayReward> rewardList;
    int numberOfTasks = 0;

    // The first and last tasks are always the first and last entries of the list, whatever the file says.
    void SetNumberOfTasks() {
        numberOfTasks = static_cast<int>(taskList.size());
        startingTask = 0;
        endingTask = numberOfTasks - 1;
    }
    // The task at a position, or null outside the list.
    DayTask* TaskAt(int position) const {
        return position >= 0 && position < numberOfTasks ? taskList[static_cast<size_t>(position)].get() : nullptr;
    }

    template <class V>
    void Fields(V& v) {
        v("startingTask", startingTask);
        v("endingTask", endingTask);
        v("taskList", taskList);
        v("rewardList", rewardList);
        v("numberOfTasks", numberOfTasks);
    }
};

}  // namespace Tansy
