// Time values: arithmetic, calendar shifts, formatting, local midnight in two zones and the time service.

#include <cstdlib>
#include <ctime>

#include "foundation/time/TimeConverter.h"
#include "foundation/time/TimeManager.h"
#include "foundation/time/UTCTime.h"
#include "foundation/time/UnixDateTime.h"
#include "tests/foundation/FoundationFixture.h"

namespace tansy::test {
namespace {

using Tansy::DateTimeOffset;
using Tansy::TimeSpan;
using Tansy::UnixDateTime;

// Sets the process's time zone for one test (POSIX offsets are west-positive: "X-2" is UTC+2).
class ScopedTimeZone {
public:
    // Copies the old value into a string, since a later setenv may overwrite the memory getenv
    // pointed to. The hadOld_ flag is kept apart from the text, so a TZ that was set but empty
    // differs from one that was not set.
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) {
            old_ = old;
            hadOld_ = true;
        }
        setenv("TZ", tz, 1);
        // The C library keeps the zone it last read, so a changed TZ counts for certain only after
        // tzset. The destructor needs the same call after restoring the variable.
        tzset();
    }
    // Runs at the end of the enclosing block, also when a failed ASSERT leaves the test early, so
    // the zone does not leak into later tests of the process.
    ~ScopedTimeZone() {
        if (hadOld_) setenv("TZ", old_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::string old_;
    bool hadOld_ = false;
};

// The instants are plain millisecond counts from the epoch: b is 5 s and a is 6 s after it. Add
// and Subtract with whole parts return a TimeSpan, while AddSeconds and AddMilliseconds return a
// new instant.
TEST(UnixDateTimeTest, ArithmeticTable) {
    UnixDateTime epoch(0), b(5000), a(6000);
    EXPECT_EQ(epoch.Add(1, 0, 0), TimeSpan::FromHours(1));  // hours, minutes, seconds
    EXPECT_EQ(epoch.Add(0, 1, 0), TimeSpan::FromMinutes(1));
    // With four arguments the first one is days, so the same leading 1 means a day here and an
    // hour in the three-argument form.
    EXPECT_EQ(epoch.Add(1, 0, 0, 0), TimeSpan::FromDays(1));
    // The calls above left epoch itself at 0: Add returns its result and does not move the
    // instant.
    EXPECT_EQ(epoch.UnixMilliseconds, 0);
    EXPECT_EQ(a - b, TimeSpan::FromMilliseconds(1000));
    EXPECT_EQ(b - a, TimeSpan::FromMilliseconds(-1000));
    // Adding two instants adds their distances from the epoch: 6000 + 5000 = 11000 ms.
    EXPECT_EQ(a + b, TimeSpan::FromMilliseconds(11000));
    // Whole seconds are cut towards zero: -1500 ms gives -1, where rounding down would give -2.
    EXPECT_EQ(UnixDateTime(-1500).UnixSeconds(), -1);
    EXPECT_EQ(UnixDateTime::FromTicks(UnixDateTime::EpochTicks + TimeSpan::TicksPerMinute).UnixMilliseconds, 60000);
    // These ticks count from tick zero and not from EpochTicks, so the clock part is 00:01:15. A
    // single "m" prints the minute without padding, "mm" pads it to two digits.
    EXPECT_EQ(UnixDateTime::FromTicks(TimeSpan::FromSeconds(75).Ticks()).ToString("m:ss"), "1:15");
    EXPECT_EQ(UnixDateTime::FromTicks(TimeSpan::FromSeconds(75).Ticks()).ToString("mm:ss"), "01:15");
    EXPECT_EQ(b.Subtract(0, 0, 5), TimeSpan::Zero());
    // The int64_t picks the one-argument overload, which counts milliseconds: 5000 + 7.
    EXPECT_EQ(b.Add(int64_t{7}), TimeSpan::FromMilliseconds(5007));
    EXPECT_EQ(UnixDateTime(1000).AddSeconds(0.0015).UnixMilliseconds, 1002);  // 1.5 ms rounds away from zero
    // Half a millisecond rounds away from zero on the negative side too: -0.5 becomes -1, hence
    // 999.
    EXPECT_EQ(UnixDateTime(1000).AddMilliseconds(-0.5).UnixMilliseconds, 999);
    EXPECT_EQ(a.CompareTo(UnixDateTime(6000)), 0);
    EXPECT_EQ(a.CompareTo(b), 1);
    EXPECT_EQ(b.CompareTo(a), -1);
    EXPECT_TRUE(a == UnixDateTime(6000));
    EXPECT_TRUE(b < a);
    EXPECT_EQ(a.ToString(), "6000");
    // The limits are the first and the last millisecond of the years 1 to 9999.
    EXPECT_EQ(UnixDateTime::MinValue().Utc().ToString(), "0001-01-01T00:00:00.000+00:00");
    EXPECT_EQ(UnixDateTime::MaxValue().Utc().ToString(), "9999-12-31T23:59:59.999+00:00");
}

// Each row gives year, month, day, hour, minute, second, millisecond and offset in minutes. A day
// the target month lacks becomes its last day: 31 January plus one month is 28 February in 2021
// and 29 February in leap year 2020. The last row shifts by nothing and shows that an instant 1 ms
// before the epoch survives the way there and back.
TEST(UnixDateTimeTest, CalendarShiftsClampToTheMonthsLastDay) {
    struct Case {
        DateTimeOffset from;
        int months;
        const char* expected;
    } cases[] = {
        {{2021, 1, 31, 12, 0, 0, 0, 0}, 1, "2021-02-28T12:00:00.000+00:00"},
        {{2020, 1, 31, 12, 0, 0, 0, 0}, 1, "2020-02-29T12:00:00.000+00:00"},
        {{2021, 3, 31, 0, 0, 0, 0, 0}, -1, "2021-02-28T00:00:00.000+00:00"},
        {{2021, 12, 15, 0, 0, 0, 0, 0}, 1, "2022-01-15T00:00:00.000+00:00"},
        {{2020, 2, 29, 0, 0, 0, 0, 0}, 12, "2021-02-28T00:00:00.000+00:00"},
        {{1969, 12, 31, 23, 59, 59, 999, 0}, 0, "1969-12-31T23:59:59.999+00:00"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(UnixDateTime(c.from).AddMonths(c.months).Utc().ToString(), c.expected);
    }
    EXPECT_EQ(UnixDateTime(DateTimeOffset{2020, 2, 29, 0, 0, 0, 0, 0}).AddYears(1).Utc().day, 28);
    // An offset in the date-time is part of the instant.
    EXPECT_EQ(UnixDateTime(DateTimeOffset{1970, 1, 1, 2, 0, 0, 0, 120}).UnixMilliseconds, 0);
}

// FromStamp first finds the local day that contains the stamp and then takes that day's local
// midnight, so the result depends on the process's zone at the time of the call.
TEST(UnixDateTimeTest, StampAtUtcMidnightReadsAsLocalMidnightOfTheLocalDay) {
    // 2021-06-10T00:00:00Z
    const std::string stamp = "1623283200";
    {
        ScopedTimeZone tz("XXX-2");
        auto utc = Tansy::UTCTime::FromStamp(stamp);
        // At UTC+2 the stamp reads 02:00 on 10 June, so that day's midnight lies two hours before
        // the stamp.
        EXPECT_EQ(utc.unixDate.UnixMilliseconds, 1623283200000 - 2 * 3600000);
        EXPECT_EQ(utc.unixDate.Local().ToString(), "2021-06-10T00:00:00.000+02:00");
    }
    {
        ScopedTimeZone tz("YYY5");
        auto utc = Tansy::UTCTime::FromStamp(stamp);
        EXPECT_EQ(utc.unixDate.Local().ToString(), "2021-06-09T00:00:00.000-05:00");
        // At UTC-5 the stamp reads 19:00 on 9 June. Midnight of that local day is 05:00 UTC on 9
        // June: 24 hours back from the stamp and 5 forward.
        EXPECT_EQ(utc.unixDate.UnixMilliseconds, 1623283200000 - 24 * 3600000 + 5 * 3600000);
    }
}

TEST(UnixDateTimeTest, TimeTextsOfTheService) {
    ScopedTimeZone tz("UTC0");
    Tansy::UTCTime t;
    t.ConvertToTimeDate("2021-06-10T07:05");
    // Hours, minutes, day and month are printed without padding, so 07:05 reads 7:5. The pattern
    // in front of the equals sign is fixed text.
    EXPECT_EQ(t.ToString(), "Current time: HH:MM / dd-mm-yyyy = 7:5 / 10-6-2021");
    // The date keeps only the day: 07:05 is dropped and midnight of 10 June remains.
    EXPECT_EQ(t.unixDate.UnixMilliseconds, 1623283200000);
    double s = 0;
    // A stamp must be a number to its last character, which rules out "12x". "nan" and "1e300" do
    // read as doubles and are refused all the same.
    for (const char* bad : {"", "abc", "12x", "nan", "1e300"}) EXPECT_FALSE(Tansy::UTCTime::ParseStamp(bad, s)) << bad;
    EXPECT_TRUE(Tansy::UTCTime::ParseStamp("1623283200.5", s));
}

class TimeManagerTest : public FoundationFixture {};

// Success only with a valid "UnixTimeStamp"; a transfer without error but with another body fails.
TEST_F(TimeManagerTest, FetchSucceedsOnlyWithAValidStamp) {
    server = std::make_unique<testsupport::LocalHttpServer>();
    std::string reply;
    std::mutex m;
    // The handler runs on a thread of the server, so the mutex guards the reply text shared with
    // the test. A request without datetime=now is answered with status 400.
    server->Server().Get("/UnixTime/tounixtimestamp", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(m);
        if (req.get_param_value("datetime") != "now") res.status = 400;
        res.set_content(reply, "application/json");
    });
    StartServer();
    struct Case {
        std::string body;
        bool success;
    } cases[] = {
        {R"({"UnixTimeStamp":"1623283200"})", true}, {R"({"UnixTimeStamp":1623283200})", true},
        {R"({"Error":"down"})", false},               {"<html>maintenance</html>", false},
        {R"({"UnixTimeStamp":"soon"})", false},        {"", false},
    };
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<engine::Component>();
    for (auto& c : cases) {
        SCOPED_TRACE(c.body);
        {
            std::lock_guard lock(m);
            reply = c.body;
        }
        // A new manager for each case, so the flag left by an earlier success cannot carry over.
        Tansy::TimeManager manager;
        auto handle = owner->StartRoutine(manager.GetUTCTime());
        ASSERT_TRUE(StepUntil([&] { return !engine::Routines::IsRunning(handle); }));
        EXPECT_EQ(manager.isTimeReached(), c.success);
        if (c.success) {
            // The expected date goes through the same local-midnight rule, so the check holds in
            // whatever zone the machine runs.
            EXPECT_EQ(manager.GetCurrentDate(), Tansy::LocalMidnightOf(UnixDateTime(1623283200000)));
        }
    }
}

// No server is started here. The routine must still come to its end, with the reached flag left
// false.
TEST_F(TimeManagerTest, UnreachableServiceFailsWithinItsTimeOut) {
    engine::Settings::Set("timeService.timeoutSeconds", 0.2);
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<engine::Component>();
    Tansy::TimeManager manager;
    auto handle = owner->StartRoutine(manager.GetUTCTime());
    ASSERT_TRUE(StepUntil([&] { return !engine::Routines::IsRunning(handle); }));
    EXPECT_FALSE(manager.isTimeReached());
}

}  // namespace
}  // namespace tansy::test

namespace tansy::test {
namespace {

// The two- and three-part modes start at the largest part that is not zero, but go no lower than
// the pair minutes and seconds: 9 s gives "0m9s". Zero parts in between stay: 86460 s gives
// "1d0h1m". Given a DateTimeOffset, the fields are read as amounts, so day 1 counts as one day and
// day 0 as none.
TEST(TimeConverterTest, ModesPickTheirPartsAndMarkings) {
    using Tansy::TimeConverter;
    using M = TimeConverter::ShortDateFormats;
    const int64_t s = 2 * 3600 + 5 * 60 + 9;  // 2 h 5 min 9 s
    struct Case {
        std::string got, want;
    } cases[] = {
        {TimeConverter::FormatTime1(s, M::ShowLargest), "2h5m9s"},
        {TimeConverter::FormatTime1(s, M::ShowTwoLargest), "2h5m"},
        {TimeConverter::FormatTime3(s, M::ShowTwoLargest), "2:5"},
        {TimeConverter::FormatTime1(9, M::ShowTwoLargest), "0m9s"},
        {TimeConverter::FormatTime1(86400 + 60, M::ShowThreeLargest), "1d0h1m"},
        {TimeConverter::FormatTime1(s, M::ShowOnlyMinutes), "5m"},
        {TimeConverter::FormatTime1(300, M::ShowSecondsOnlyWhenMinutes), "5m"},
        {TimeConverter::FormatTime1(301, M::ShowSecondsOnlyWhenMinutes), "5m1s"},
        {TimeConverter::FormatTime1(7200, M::ShowMinutesOnlyWhenNotZero), "2h"},
        {TimeConverter::FormatTime7(s, M::ShowTwoLargest), "2Hours 5Minutes"},
        {TimeConverter::FormatTime6(3600 + 60, M::ShowLargest), "1Hour 1Min 0Secs "},
        {TimeConverter::FormatTime4(Tansy::DateTimeOffset{1, 1, 1, 1, 0, 30, 0, 0}, M::ShowLargest),
         "1Day1Hour0Minutes30Seconds"},
        {TimeConverter::FormatTime10(Tansy::DateTimeOffset{1, 1, 0, 0, 4, 7, 0, 0}, M::ShowLargest), "4m:7s"},
        {TimeConverter::FormatTime10(Tansy::DateTimeOffset{1, 1, 2, 3, 4, 5, 0, 0}, M::ShowLargest), "2d:3h:4m5s"},
        {TimeConverter::FormatTime10(Tansy::DateTimeOffset{1, 1, 0, 0, 4, 7, 0, 0}, M::ShowTwoLargest), "4m:7s"},
    };
    for (auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace tansy::test
