#pragma once
// One reward per calendar day of play for a player with at least 13 completed levels. The calendar day
// follows the streak of consecutive days: the day after the last rewarded one extends it, a longer gap
// or a date that went back restarts it at 1, and day 8 of a streak is day 1 again. The date comes from
// the public time service, not the device clock, and days are counted as calendar dates, so a day with
// a daylight-saving change is still one day.

#include "engine/Engine.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"
#include "foundation/time/UnixDateTime.h"

namespace Tansy::DailyRewards {

class DailyRewardsController
    : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<DailyRewardsController> {
public:
    static constexpr int kCompletedLevelsNeeded = 13;
    static constexpr int kEarlyReminderHour = 18;
    static constexpr int kLateReminderHour = 22;

    UnixDateTime dateOfLastVisit = UnixDateTime::MinValue();
    int dayInRow = 0;

    void Awake() override;
    void OnDestroy() override;

    void GetDailyRewards(SceneController::SceneName loadedSceneName);
    // Grants the calendar day's rewards and returns the day (1 to 7).
    int ClaimRewards();
    // Opens the calendar on that day through the deferred queue.
    void ShowCalendar(int day);
    void HandleNotifications();

    // Calendar days from the date of `from` to the date of `to`, both read in the device's time zone.
    static int64_t CalendarDaysBetween(UnixDateTime from, UnixDateTime to);
    // The calendar day of a streak: 1 to 7, day 8 being 1 again.
    static int CalendarDay(int streak);

    bool CheckRunning() const { return checkRunning_; }
    engine::Routine DailyCheck();

private:
    engine::Connection loadAnimationCompleted_;
    bool checkRunning_ = false;
};

}  // namespace Tansy::DailyRewards
