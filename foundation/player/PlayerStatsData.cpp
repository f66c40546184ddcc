/*
 * Applies changes to gold, lives, stars and boosters, and reports gold and star changes to
 * analytics. Gold, booster, profile and visit changes save the record at once, while life and star
 * changes stay in memory until the caller saves. No timer adds lives: last5LivesTime marks the
 * start of the running refill period, and due refills are credited whenever lives are read through
 * GetLivesCount or changed through AddLives. AddLives then renews the reminder for full lives.
 */
#include "foundation/player/PlayerStatsData.h"

#include <cstdlib>

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/debug/CustomDebug.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/player/NotificationScheduler.h"
#include "foundation/records/NotificationSave.h"

namespace Tansy {

using Analytics::AnalyticsController;
using Analytics::EventParameter;

PlayerStatsData::PlayerStatsData() : last5LivesTime(UnixDateTime::Now()) {
    // Chakra gets no entry; GetBoosterAmount reports 0 for a kind that is not in the map.
    for (auto b : {Booster::Bomb, Booster::ColorMist, Booster::ColorBomb, Booster::Smasher, Booster::Thunderbolt,
                   Booster::Superstorm})
        ownedBoosters[b] = 0;
}

GoldChangeStatus PlayerStatsData::AddGold(int amount, const std::string& place) {
    // Widened to 64 bits so that the sum cannot wrap before the test. With 100 gold, -100 leaves 0
    // and passes, while -150 gives -50 and is refused.
    if (static_cast<long long>(gold) + amount < 0) return GoldChangeStatus::NOT_ENOUGH_GOLD;
    AddGoldEventToAnalytics(amount <= 0 ? "GoldSpent" : "GoldGot", amount, place);
    gold += amount;
    Save(true);
    return GoldChangeStatus::OK;
}

void PlayerStatsData::AddGoldEventToAnalytics(const std::string& analyticsEventName, int amount,
                                              const std::string& place) {
    // The event name carries the direction, so the amount goes out without its sign: spending 50
    // logs GoldSpent with 50.
    if (auto* analytics = AnalyticsController::Instance())
        analytics->AddEvent(analyticsEventName,
                            std::vector<EventParameter>{EventParameter("amount", std::abs(amount)),
                                                        EventParameter("place", place)});
}

void PlayerStatsData::SetLivesAfterDelay() {
    if (lives > maximumLives - 1) return;
    UnixDateTime now = UnixDateTime::Now();
    while (lives <= maximumLives - 1) {
        // Steps the clock by whole periods instead of setting it to now, which keeps the part
        // already waited. With 2 lives, a start at 10:00 and now at 11:10, the refills of 10:30
        // and 11:00 give 4 lives; 11:30 is still ahead, so the clock stays at 11:00 with ten
        // minutes counted.
        UnixDateTime next = last5LivesTime.AddMinutes(lifeRefillTimeMinutes);
        if (!(next < now)) return;
        lives += 1;
        last5LivesTime = next;
    }
}

bool PlayerStatsData::AddLives(int amount) {
    // Refills already due belong to the player before anything is added or spent.
    SetLivesAfterDelay();
    int total = lives + amount;
    if (total > maximumLives || total < 0) return false;
    // At full lives the clock stands at an old time, and without this reset the life just spent
    // could be refilled at once. Below full it is left alone, so spending another life does not
    // restart the wait.
    if (amount < 0 && lives == maximumLives) last5LivesTime = UnixDateTime::Now();
    lives = total;
    // Must follow the assignment, since the reminder's time is worked out from the lives member as
    // well as from the argument.
    HandleNotifications(lives);
    return true;
}

int PlayerStatsData::GetLivesCount() {
    SetLivesAfterDelay();
    return lives;
}

TimeSpan PlayerStatsData::TimeUntilNextLife() {
    // Called for its side effect: it moves the clock into the current period, so the subtraction
    // measures to the next refill and not to one already past.
    GetLivesCount();
    if (lives <= maximumLives - 1) return last5LivesTime.AddMinutes(lifeRefillTimeMinutes) - UnixDateTime::Now();
    return TimeSpan::Zero();
}

DateTimeOffset PlayerStatsData::GetLivesFullTime(int currentLivesAmount) {
    UnixDateTime now = UnixDateTime::Now();
    if (currentLivesAmount >= maximumLives) return now.Local();
    // The first missing life takes the rest of the running period, each further one a full period.
    // With 2 lives and 20 minutes left, that is 20 + 30 * (4 - 2) = 80 minutes.
    TimeSpan wait = TimeUntilNextLife() + TimeSpan::FromMinutes(lifeRefillTimeMinutes) * (4 - currentLivesAmount);
    return now.Plus(wait).Local();
}

void PlayerStatsData::HandleNotifications(int totalAmount) {
    auto* scheduler = Notifications::NotificationScheduler::Current();
    if (!scheduler) {
        CustomDebug::Log("Lives reminder not scheduled: no notification service");
        return;
    }
    // Cancelled before the time check, so that reaching full lives also withdraws the earlier
    // reminder.
    scheduler->CancelNotification(NotificationSave::NotifType::LivesFull);
    DateTimeOffset full = GetLivesFullTime(totalAmount);
    if (!(UnixDateTime(full) > UnixDateTime::Now())) return;
    auto& notifications = NotificationSave::Instance();
    std::string text = Localization::LocalizationManager::Get("notif_lives_" + std::to_string(notifications.previousLivesMessage));
    scheduler->ScheduleNotification(NotificationSave::NotifType::LivesFull, text, full, std::nullopt);
    // Cycles through message numbers 0, 1 and 2, and the save lets the rotation go on after a
    // restart.
    notifications.previousLivesMessage = (notifications.previousLivesMessage + 1) % 3;
    notifications.Save(true);
}

int PlayerStatsData::GetCompletedLevelsCount() const {
    // Zero is a valid override, which is why a negative value stands for none. The real count is
    // left untouched.
    if (CustomDebug::GetDebugSettings().isCustomDebugActive && CompletedLevelOverride >= 0)
        return CompletedLevelOverride;
    return completedLevelsCount;
}

void PlayerStatsData::IncrementStarCount(const std::string& place) {
    stars += 1;
    if (auto* analytics = AnalyticsController::Instance())
        analytics->AddEvent("StarsGot", std::vector<EventParameter>{EventParameter("amount", 1),
                                                                    EventParameter("place", place)});
}

void PlayerStatsData::IncrementCompletedLevelsAndStarsCount(const std::string& place) {
    IncrementStarCount(place);
    completedLevelsCount += 1;
}

bool PlayerStatsData::SubtractStars(int amount, const std::string& place) {
    // With 3 stars, spending 3 leaves 0 and passes; spending 4 is refused before anything is
    // logged.
    if (static_cast<long long>(stars) - amount < 0) return false;
    if (auto* analytics = AnalyticsController::Instance())
        analytics->AddEvent("StarsSpent", std::vector<EventParameter>{EventParameter("amount", amount),
                                                                      EventParameter("place", place)});
    stars -= amount;
    return true;
}

int PlayerStatsData::UpdateBoosterAmount(Booster booster, int amount) {
    // Indexing creates a missing kind with a stock of 0, so the amount can be added without a
    // prior check.
    int& stock = ownedBoosters[booster];
    stock += amount;
    Save(true);
    return stock;
}

int PlayerStatsData::GetBoosterAmount(Booster booster) const {
    auto it = ownedBoosters.find(booster);
    return it == ownedBoosters.end() ? 0 : it->second;
}

void PlayerStatsData::SetFBProfileData(const FBProfile& profile) {
    profileData = profile;
    Save(true);
}

void PlayerStatsData::SetDateOfLastVisit(UnixDateTime value) {
    dateOfLastVisit = value;
    Save(true);
}

void PlayerStatsData::SetDayInRow(int value) {
    dayInRow = value;
    Save(true);
}

}  // namespace Tansy
