#pragma once
// The map's time of day. The time-of-day manager names the kind TimeOfDayManager::TimeOfDay.

#include "foundation/save/SaveData.h"

enum class TimeOfDay { Day = 0, Evening = 1, Night = 2 };
ENGINE_ENUM_NAMES(TimeOfDay, Day, Evening, Night)

class TimeOfDaySave : public Pellwick::Save::SaveData<TimeOfDaySave> {
public:
    static constexpr const char* kSaveKey = "TimeOfDaySave";

    TimeOfDay savedTimeOfDay = TimeOfDay::Day;

    // Stores the time and writes the record with its online copy.
    void SetSavedTime(TimeOfDay timeOfDay) {
        savedTimeOfDay = timeOfDay;
        Save(true);
    }

    template <class V>
    void Fields(V& v) {
        v("savedTimeOfDay", savedTimeOfDay, Pellwick::Save::OnlineCopy);
    }
};
