#pragma once
// The task tablet's day, claimed presents and slider.

#include "foundation/save/SaveData.h"

namespace Tansy {

class TaskTabletSave : public Pellwick::Save::SaveData<TaskTabletSave> {
public:
    static constexpr const char* kSaveKey = "Tansy.TaskTabletSave";

    int CurrentDay = 0;
    int PresentsClaimed = 0;
    float SliderProgress = 0;
    float DesiredSliderProgress = 0;

    template <class V>
    void Fields(V& v) {
        v("CurrentDay", CurrentDay, Pellwick::Save::OnlineCopy);
        v("PresentsClaimed", PresentsClaimed, Pellwick::Save::OnlineCopy);
        v("SliderProgress", SliderProgress, Pellwick::Save::OnlineCopy);
        v("DesiredSliderProgress", DesiredSliderProgress, Pellwick::Save::OnlineCopy);
    }
};

}  // namespace Tansy
