#pragma once
// The task tablet's day, claimed presents and slider.

#include <cmath>

#include "foundation/records/TaskProgressSave.h"
#include "foundation/save/SaveData.h"

namespace Tansy {

class TaskTabletSave : public Pellwick::Save::SaveData<TaskTabletSave> {
public:
    static constexpr const char* kSaveKey = "Tansy.TaskTabletSave";

    int CurrentDay = -1;  // -1 until the first day change, standing for day 0
    int PresentsClaimed = 0;
    float SliderProgress = 0;
    float DesiredSliderProgress = 0;

    bool IsSliderFull() const { return std::fabs(SliderProgress - 1.0f) <= 1e-6f * std::fmax(1.0f, std::fabs(SliderProgress)); }
    // A new day: the progress save's day, no presents, an empty slider; saved with the online copy.
    void SetProgressOnNewDay() {
        CurrentDay = TaskProgressSave::Instance().currentDay;
        PresentsClaimed = 0;
        SliderProgress = 0;
        DesiredSliderProgress = 0;
        Save(true);
    }

    template <class V>
    void Fields(V& v) {
        v("CurrentDay", CurrentDay, Pellwick::Save::OnlineCopy);
        v("PresentsClaimed", PresentsClaimed, Pellwick::Save::OnlineCopy);
        v("SliderProgress", SliderProgress, Pellwick::Save::OnlineCopy);
        v("DesiredSliderProgress", DesiredSliderProgress, Pellwick::Save::OnlineCopy);
    }
};

}  // namespace Tansy
