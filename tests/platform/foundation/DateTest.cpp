#include <cstdio>
#include <string>
#include <vector>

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

TEST_F(DateTest, LocalFieldsAndDaysAgreeWithTheCalendarInEveryKindOfZone) {
    // Fields, calendar day differences and same-day answers against the formatter, in zones with a skipped day (Apia, 2011-12-30), summer
    // time that begins at midnight (São Paulo), half-hour summer time (Lord Howe), Shanghai's
    // summer time of 1986-91, dates before 1970, and instants a millisecond either side of a
    // local midnight.
    struct Sweep {
        const char* zone;
        double from, to, step;
    } sweeps[] = {
        {"Pacific/Apia", 1325030400, 1325462400, 3600},        // 2011-12-28 .. 2012-01-02
        {"America/Sao_Paulo", 1541203200, 1541462400, 1800},    // 2018-11-03 .. 11-06
        {"Australia/Lord_Howe", 1601740800, 1601913600, 1800},  // 2020-10-03 .. 10-05
        {"Asia/Shanghai", 515203200, 515462400, 3600},         // 1986-04-30 .. 05-03
        {"Asia/Shanghai", -2208988800, 2208988800, 86400.0 * 199 + 3671.25},  // 1900 .. 2040
        {"America/New_York", -1577923200, 2000000000, 86400.0 * 263 + 7919.5},
        {"UTC", -1, 1, 0.0125},
    };
    for (const auto& sweep : sweeps) {
        SCOPED_TRACE(sweep.zone);
        Calendar zoned(sweep.zone);
        DateFormatter shown("yyyy-MM-dd HH:mm:ss EEE");
        shown.setLocale("en_US_POSIX");
        shown.setTimeZone(sweep.zone);
        const char* weekdays[] = {"", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        std::vector<double> dates;
        for (double d = sweep.from; d <= sweep.to; d += sweep.step) {
            dates.push_back(d);
            const double midnight = zoned.startOfDay(d);
            for (double edge : {midnight - 0.001, midnight, midnight + 0.001}) dates.push_back(edge);
        }
        // The day a date falls on, as the formatter shows it, numbered by its midnight in UTC.
        auto dayNumber = [&](double d) {
            int y = 0, mo = 0, day = 0;
            std::sscanf(shown.stringFromDate(d).c_str(), "%d-%d-%d", &y, &mo, &day);
            return Calendar("UTC").dateFromComponents(DateComponents{y, mo, day, 0, 0, 0}) / 86400;
        };
        int checked = 0;
        for (size_t i = 0; i < dates.size(); ++i) {
            const double d = dates[i];
            const DateComponents c = zoned.components(d);
            char text[80];
            std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d %s", c.year, c.month, c.day, c.hour,
                          c.minute, c.second, c.weekday >= 1 && c.weekday <= 7 ? weekdays[c.weekday] : "?");
            ASSERT_EQ(text, shown.stringFromDate(d)) << std::to_string(d);
            for (size_t j : {i + 1, i + 5, i + 40}) {
                if (j >= dates.size()) continue;
                const double e = dates[j];
                ASSERT_EQ(zoned.calendarDaysBetween(d, e), int(dayNumber(e) - dayNumber(d)))
                    << std::to_string(d) << " " << std::to_string(e);
                ASSERT_EQ(zoned.isSameDay(d, e), dayNumber(d) == dayNumber(e));
                ++checked;
            }
        }
        EXPECT_GT(checked, 100);
    }
}

}  // namespace
