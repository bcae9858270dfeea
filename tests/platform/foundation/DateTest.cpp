#include "FoundationFixture.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/DateFormatter.h"

using pf::Calendar;
using pf::DateComponents;
using pf::DateFormatter;

namespace {

constexpr double kNoon = 1768449600.0;  // 2026-01-15 12:00:00 in Shanghai (04:00 UTC), a Thursday

class DateTest : public FoundationTest {
protected:
    Calendar cal;
    double at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        return cal.dateFromComponents(DateComponents{y, mo, d, h, mi, s});
    }
};

TEST_F(DateTest, FormatsAndParsesTheApplicationPatternsInShanghai) {
    struct Case {
        const char* pattern;
        double date;
        const char* text;
        bool roundTrips;  // patterns without a year or day do not give the date back
    } cases[] = {
        {"yyyy-MM-dd HH:mm:ss", kNoon + 5, "2026-01-15 12:00:05", true},
        {"yyyy-MM-dd", kNoon, "2026-01-15", false},
        {"yyyy-MM-dd HH:mm", kNoon - 4 * 3600 - 60, "2026-01-15 07:59", true},
        {"MM月dd日", kNoon, "01月15日", false},
        {"HH:mm", kNoon - 12 * 3600, "00:00", false},
        {"yyyyMMddHHmmss", kNoon + 3599, "20260115125959", true},
        {"EEE", kNoon, "周四", false},
        {"EEEE", kNoon + 86400 * 3, "星期日", false},
        {"yyyy年MM月", kNoon, "2026年01月", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        DateFormatter f(c.pattern);
        EXPECT_EQ(f.stringFromDate(c.date), c.text);
        if (c.roundTrips) {
            EXPECT_EQ(f.dateFromString(c.text), c.date);
        }
    }
    // A day parses to its start in the device zone, not in UTC.
    EXPECT_EQ(DateFormatter::parse("2026-01-15", "yyyy-MM-dd"), kNoon - 12 * 3600);
}

TEST_F(DateTest, ParsingIsStrict) {
    DateFormatter f("yyyy-MM-dd");
    for (const char* bad :
         {"", "2026/01/15", "2026-01-15 10:00", "2026-13-01", "2026-02-30", "tomorrow", "15-01-2026"}) {
        EXPECT_EQ(f.dateFromString(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(DateFormatter::parse("2026-01-15", "yyyy-MM-dd HH:mm:ss"), std::nullopt);
}

TEST_F(DateTest, FollowsTheDeviceZoneAndAnExplicitOne) {
    DateFormatter f("yyyy-MM-dd HH:mm");
    EXPECT_EQ(f.stringFromDate(kNoon), "2026-01-15 12:00");
    ASSERT_TRUE(pf::TimeZone::setDeviceZone("Europe/London"));
    EXPECT_EQ(f.stringFromDate(kNoon), "2026-01-15 04:00");
    f.setTimeZone("Asia/Tokyo");
    EXPECT_EQ(f.stringFromDate(kNoon), "2026-01-15 13:00");
    EXPECT_FALSE(pf::TimeZone::setDeviceZone("Mars/Olympus"));
    EXPECT_EQ(pf::TimeZone::deviceZone(), "Europe/London");
    EXPECT_EQ(pf::TimeZone::secondsFromGMT("Asia/Shanghai", kNoon), 8 * 3600);
}

TEST_F(DateTest, ComponentsInTheDeviceZone) {
    // 23:30 on Saturday 31 January in Shanghai is still Saturday 15:30 in UTC; 00:30 the next day
    // is Sunday in Shanghai but Saturday in UTC.
    double lateSaturday = at(2026, 1, 31, 23, 30, 15);
    EXPECT_EQ(cal.components(lateSaturday), (DateComponents{2026, 1, 31, 23, 30, 15, 7}));
    EXPECT_EQ(cal.components(lateSaturday + 3600), (DateComponents{2026, 2, 1, 0, 30, 15, 1}));
    EXPECT_EQ(Calendar("UTC").components(lateSaturday + 3600).weekday, 7);
    // Fields out of range roll over.
    EXPECT_EQ(at(2026, 13, 1), at(2027, 1, 1));
    EXPECT_EQ(at(2026, 3, 0), at(2026, 2, 28));
}

TEST_F(DateTest, AddingMonthsPinsTheDayToTheMonthEnd) {
    struct Case { double from; int months; int years; double expected; } cases[] = {
        {at(2026, 1, 31, 9), 1, 0, at(2026, 2, 28, 9)},
        {at(2028, 1, 31), 1, 0, at(2028, 2, 29)},
        {at(2026, 3, 31), -1, 0, at(2026, 2, 28)},
        {at(2026, 12, 15), 2, 0, at(2027, 2, 15)},
        {at(2028, 2, 29), 0, 1, at(2029, 2, 28)},
    };
    for (const auto& c : cases) {
        double got = c.years ? cal.addYears(c.from, c.years) : cal.addMonths(c.from, c.months);
        EXPECT_EQ(got, c.expected) << DateFormatter::format(c.from, "yyyy-MM-dd") << " + " << c.months;
    }
    EXPECT_EQ(cal.addDays(at(2026, 1, 31, 22), 1), at(2026, 2, 1, 22));
}

TEST_F(DateTest, DaysBetweenAcrossAMonthEnd) {
    struct Case { double from, to; int whole, calendar; } cases[] = {
        {at(2026, 1, 30), at(2026, 2, 2), 3, 3},
        {at(2026, 1, 31, 23), at(2026, 2, 1, 1), 0, 1},
        {at(2026, 1, 31, 23), at(2026, 2, 1, 23), 1, 1},
        {at(2026, 2, 27, 12), at(2026, 3, 1, 11, 59, 59), 1, 2},
        {at(2026, 3, 1), at(2026, 1, 31), -29, -29},
        {at(2025, 12, 31, 10), at(2026, 3, 1, 10), 60, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DateFormatter::format(c.from, "yyyy-MM-dd HH:mm") + " → " +
                     DateFormatter::format(c.to, "yyyy-MM-dd HH:mm"));
        EXPECT_EQ(cal.wholeDaysBetween(c.from, c.to), c.whole);
        EXPECT_EQ(cal.calendarDaysBetween(c.from, c.to), c.calendar);
    }
}

TEST_F(DateTest, RelativeDaysFollowTheClockAndTheLocalMidnight) {
    pf::Clock::useVirtual(at(2026, 1, 31, 23, 50));
    EXPECT_EQ(cal.startOfDay(pf::Clock::now()), at(2026, 1, 31));
    EXPECT_TRUE(cal.isToday(at(2026, 1, 31, 0, 0, 1)));
    EXPECT_TRUE(cal.isTomorrow(at(2026, 2, 1, 0, 5)));   // 15 minutes ahead, but another day
    EXPECT_TRUE(cal.isYesterday(at(2026, 1, 30, 23, 59)));
    EXPECT_FALSE(cal.isToday(at(2026, 2, 1)));
    pf::Clock::advanceTo(at(2026, 2, 1, 0, 10));
    EXPECT_TRUE(cal.isToday(at(2026, 2, 1, 0, 5)));
}

}  // namespace
