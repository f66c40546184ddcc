#pragma once
// The player's economy and progress: coins, stars, lives with their refill clock, completed levels,
// booster stock, the web-service player id, the social profile and the daily-visit streak. Every change
// of coins, stars, lives and boosters goes through these operations.

#include <map>
#include <string>

#include "foundation/player/Booster.h"
#include "foundation/player/FBProfile.h"
#include "foundation/player/PurchaseGrant.h"
#include "foundation/player/SSafeInt.h"
#include "foundation/save/SaveData.h"
#include "foundation/time/TimeSpan.h"
#include "foundation/time/UnixDateTime.h"

namespace Tansy {

enum class GoldChangeStatus { OK = 0, NOT_ENOUGH_GOLD = 1 };
ENGINE_ENUM_NAMES(GoldChangeStatus, OK, NOT_ENOUGH_GOLD)

class PlayerStatsData : public Pellwick::Save::SaveData<PlayerStatsData> {
public:
    static constexpr const char* kSaveKey = "Tansy.PlayerStatsData";
    static constexpr int maximumLives = 5;
    static constexpr int lifeRefillTimeMinutes = 30;

    using SSafeInt = Serialization::SSafeInt;
    using Booster = GameLogic::Booster;

    PlayerStatsData();

    int CompletedLevelOverride = -1;  // debug override of the completed-levels count
    std::string UUID;                 // the web service's player id; empty until it made one
    FBProfile profileData;
    std::map<Booster, int> ownedBoosters;
    SSafeInt gold = 0;
    SSafeInt stars = 0;
    SSafeInt lives = maximumLives;
    SSafeInt completedLevelsCount = 0;
    UnixDateTime lastSaveTime = UnixDateTime::MinValue();
    UnixDateTime last5LivesTime;  // start of the running refill period
    UnixDateTime dateOfLastVisit = UnixDateTime::MinValue();
    SSafeInt dayInRow = 0;
    // Store transactions whose grant has begun, by transaction id; kept off the online copy.
    std::map<std::string, PurchaseGrant> purchaseGrants;

    template <class V>
    void Fields(V& v) {
        using Pellwick::Save::OnlineCopy;
        v("CompletedLevelOverride", CompletedLevelOverride, engine::NoEditor);
        v("UUID", UUID);
        v("profileData", profileData);
        v("ownedBoosters", ownedBoosters);
        v("gold", gold, OnlineCopy);
        v("stars", stars, OnlineCopy);
        v("lives", lives, OnlineCopy);
        v("completedLevelsCount", completedLevelsCount, OnlineCopy);
        v("lastSaveTime", lastSaveTime, OnlineCopy);
        v("last5LivesTime", last5LivesTime, OnlineCopy);
        v("dateOfLastVisit", dateOfLastVisit, OnlineCopy);
        v("dayInRow", dayInRow, OnlineCopy);
        v("purchaseGrants", purchaseGrants);
    }

    std::string GetUUID() const { return UUID; }
    void SetUUID(const std::string& val) { UUID = val; }

    int GetGoldAmount() const { return gold; }
    // Refuses (NOT_ENOUGH_GOLD, nothing logged or saved) a change that would go below 0; otherwise logs
    // "GoldSpent" (amount <= 0) or "GoldGot" with the place, applies it and saves with the online copy.
    GoldChangeStatus AddGold(int amount, const std::string& place);

    // Applies the refills already due, then refuses a change that would leave 0 to 5. Spending from full
    // starts the refill clock. Not saved here.
    bool AddLives(int amount);
    int GetLivesCount();
    TimeSpan TimeUntilNextLife();

    int GetCompletedLevelsCount() const;
    int GetNextLevelToPlay() const { return GetCompletedLevelsCount() + 1; }
    bool IsOnboardingActive() const { return GetCompletedLevelsCount() < 5; }

    int GetStarsCount() const { return stars; }
    void IncrementStarCount(const std::string& place);
    void IncrementCompletedLevelsAndStarsCount(const std::string& place);
    bool SubtractStars(int amount, const std::string& place);

    int UpdateBoosterAmount(Booster booster, int amount);
    int GetBoosterAmount(Booster booster) const;

    const FBProfile& GetFBProfileData() const { return profileData; }
    void SetFBProfileData(const FBProfile& profile);
    UnixDateTime GetDateOfLastVisit() const { return dateOfLastVisit; }
    void SetDateOfLastVisit(UnixDateTime value);
    int GetDayInRow() const { return dayInRow; }
    void SetDayInRow(int value);

private:
    void AddGoldEventToAnalytics(const std::string& analyticsEventName, int amount, const std::string& place);
    void HandleNotifications(int totalAmount);
    void SetLivesAfterDelay();
    DateTimeOffset GetLivesFullTime(int currentLivesAmount);
};

}  // namespace Tansy
