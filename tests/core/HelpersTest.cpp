#include <cmath>

#include "ChecksFixture.h"
#include "core/ChineseToPinyin.h"
#include "core/Coordinates.h"
#include "core/DateCalendar.h"
#include "core/DateEx.h"
#include "core/DateStrings.h"
#include "core/DictionaryExpand.h"
#include "core/DisplayHelpers.h"
#include "core/StringCommon.h"
#include "core/UrlCommon.h"
#include "platform/controllers/Device.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/TimeZone.h"

namespace {

class HelpersTest : public ChecksTest {};

double shanghai(const std::string& text) {
    auto d = pf::DateFormatter::parse(text, "yyyy-MM-dd HH:mm:ss");
    EXPECT_TRUE(d.has_value()) << text;
    return d.value_or(0);
}

}  // namespace

TEST_F(HelpersTest, Md5IsUpperCaseHexOfUtf8) {
    EXPECT_EQ(StringCommon::md5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(StringCommon::md5("123456"), "E10ADC3949BA59ABBE56E057F20F883E");
    EXPECT_EQ(StringCommon::md5("中文"), "A7BAC2239FCDCB3A067903D8077C4A07");
}

TEST_F(HelpersTest, ChangeTypeReplacesNullsAtAnyDepth) {
    auto reply = pf::Value::makeDict({
        {"name", nullptr},
        {"count", 3},
        {"ok", true},
        {"list", pf::Value::makeArray({nullptr, "x", pf::Value::makeDict({{"deep", nullptr}, {"n", 1.5}})})},
    });
    auto expected = pf::Value::makeDict({
        {"name", ""},
        {"count", 3},
        {"ok", true},
        {"list", pf::Value::makeArray({"", "x", pf::Value::makeDict({{"deep", ""}, {"n", 1.5}})})},
    });
    EXPECT_EQ(DictionaryExpand::changeType(reply), expected);
    EXPECT_EQ(DictionaryExpand::changeType(pf::Value::null()), pf::Value(""));
    EXPECT_TRUE(DictionaryExpand::changeType(pf::Value()).isNil());
}

TEST_F(HelpersTest, EmptyValuesAndZeroIfNullText) {
    const std::pair<pf::Value, bool> empties[] = {
        {pf::Value(), true},          {pf::Value::null(), true},        {pf::Value(""), true},
        {pf::Value::makeArray(), true}, {pf::Value::makeDict(), true},  {pf::Value("1000"), false},
        {pf::Value(0), false},        {pf::Value(false), false},        {pf::Value::makeArray({1}), false},
    };
    for (const auto& [value, empty] : empties) EXPECT_EQ(DisplayHelpers::isEmptyValue(value), empty) << value.toJson();

    const std::pair<pf::Value, const char*> texts[] = {
        {pf::Value(), "0"},           {pf::Value::null(), "0"},     {pf::Value(""), "0"},
        {pf::Value("(null)"), "0"},   {pf::Value("<null>"), "0"},   {pf::Value("null"), "0"},
        {pf::Value("12(null)"), "120"}, {pf::Value("nullnull"), "00"},
        {pf::Value("(null)null"), "0null"},  // only the first marker found is replaced
        {pf::Value("2500"), "2500"},  {pf::Value(2500), "2500"},
    };
    for (const auto& [value, text] : texts) EXPECT_EQ(DisplayHelpers::zeroIfNullText(value), text) << value.toJson();
}

TEST_F(HelpersTest, FontStepFollowsScreenHeightAndSystem) {
    struct Case {
        pf::DeviceProfile profile;
        const char* system;
        int step;
    };
    const Case cases[] = {
        {pf::DeviceProfile::Screen320x480, "9.3", -1}, {pf::DeviceProfile::Screen320x480, "8.4", 0},
        {pf::DeviceProfile::Screen320x568, "10.0", -1}, {pf::DeviceProfile::Screen375x667, "9.0", 1},
        {pf::DeviceProfile::Screen375x667, "8.4.1", 2}, {pf::DeviceProfile::Screen414x736, "9.3", 2},
        {pf::DeviceProfile::Screen414x736, "8.0", 3},
    };
    for (const auto& c : cases) {
        pf::Device::use(c.profile);
        pf::Device::current().systemVersion = c.system;
        EXPECT_EQ(DisplayHelpers::fontStepForScreen(), c.step) << int(c.profile) << " " << c.system;
        EXPECT_EQ(DisplayHelpers::screenFontStep(), c.step);
    }
    pf::Device::use(pf::DeviceProfile::Screen375x667);
    EXPECT_DOUBLE_EQ(DisplayHelpers::widthScale(64), 75);
}

TEST_F(HelpersTest, MaskedMobileNeverReadsPastTheNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"13812345678", "138****5678"}, {"1381234", "138****"}, {"138123", "138123"},
        {"13", "13"},                   {"", ""},
    };
    for (const auto& [mobile, shown] : cases) EXPECT_EQ(DisplayHelpers::maskedMobile(mobile), shown) << mobile;
    EXPECT_EQ(DisplayHelpers::memberDisplayName("李明", "13812345678"), "李明");
    EXPECT_EQ(DisplayHelpers::memberDisplayName("", "13812345678"), "138****5678");
}

TEST_F(HelpersTest, RelativeTimeAroundItsBoundaries) {
    // Now: 2026-01-15 10:00:00 in Shanghai.
    ASSERT_EQ(pf::DateFormatter("yyyy-MM-dd HH:mm:ss").stringFromDate(pf::Clock::now()), "2026-01-15 10:00:00");
    const std::pair<const char*, const char*> cases[] = {
        {"2026-01-15 09:59:01", "刚刚"},
        {"2026-01-15 09:59:00", "1分钟前"},
        {"2026-01-15 09:00:01", "59分钟前"},
        {"2026-01-15 09:00:00", "1小时前"},
        {"2026-01-15 00:00:00", "10小时前"},
        {"2026-01-15 10:00:30", "刚刚"},
        {"2026-01-14 23:59:59", "2026-01-14"},
        {"2025-06-01 10:00:00", "2025-06-01"},
        {"2026/01/15 09:59:00", ""},
        {"", ""},
    };
    for (const auto& [created, shown] : cases) EXPECT_EQ(DisplayHelpers::relativeTime(created), shown) << created;

    // Just after midnight, a post of 23:59 yesterday shows its date.
    pf::Clock::advanceTo(shanghai("2026-01-16 00:05:00"));
    EXPECT_EQ(DisplayHelpers::relativeTime("2026-01-15 23:59:00"), "2026-01-15");
    EXPECT_EQ(DisplayHelpers::relativeTime("2026-01-16 00:04:00"), "1分钟前");
}

TEST_F(HelpersTest, ThumbnailAddressGoesBeforeTheExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://img.example.com/up/a.jpg", "http://img.example.com/up/a_small.jpg"},
        {"http://img.example.com/up/a.PNG?v=2", "http://img.example.com/up/a_small.PNG?v=2"},
        {"http://img.example.com/up.v2/photo", "http://img.example.com/up.v2/photo"},
        {"http://img.example.com", "http://img.example.com"},
        {"pic.png", "pic_small.png"},
        {"", ""},
    };
    for (const auto& [full, thumb] : cases) EXPECT_EQ(DisplayHelpers::thumbnailAddress(full), thumb) << full;
}

TEST_F(HelpersTest, QueryParamsSplitSafely) {
    auto params = UrlCommon::queryParams("http://h.example.com/act.html?type=1&shareType=2&flag&&=x&sig=a=b#top");
    EXPECT_EQ(params, pf::Value::makeDict({{"type", "1"}, {"shareType", "2"}, {"flag", ""}, {"sig", "a=b"}}));
    EXPECT_EQ(UrlCommon::queryParams("http://h.example.com/act.html"), pf::Value::makeDict());
    EXPECT_EQ(UrlCommon::queryParams("http://h.example.com/?"), pf::Value::makeDict());
}

TEST_F(HelpersTest, DateTextsInTheDeviceZone) {
    double sunday = shanghai("2026-01-04 08:05:09");
    EXPECT_EQ(DateStrings::yearString(sunday), "2026");
    EXPECT_EQ(DateStrings::monthString(sunday), "01");
    EXPECT_EQ(DateStrings::dayString(sunday), "04");
    EXPECT_EQ(DateStrings::dateString(sunday), "2026-01-04");
    EXPECT_EQ(DateStrings::timeString(sunday), "08:05");
    EXPECT_EQ(DateStrings::KWZWeekString(sunday), "周日");
    EXPECT_EQ(DateStrings::KWZWeekString(sunday + 6 * 86400), "周六");
    for (auto f : {DateStrings::yearString, DateStrings::dateString, DateStrings::KWZWeekString}) {
        EXPECT_EQ(f(std::nullopt), "");
    }
    EXPECT_EQ(DateEx::dateYearMouthDay(sunday), "2026-1-4");
    EXPECT_EQ(DateEx::dateHourMinute(sunday), "8:05");

    EXPECT_TRUE(DateEx::isTodayWithTargetDate(sunday, sunday + 3600));
    EXPECT_FALSE(DateEx::isTodayWithTargetDate(sunday, sunday + 86400));
    EXPECT_TRUE(DateEx::isThisYearWithTargetDate(sunday, sunday + 86400));
    EXPECT_FALSE(DateEx::isThisYearWithTargetDate(sunday, sunday - 5 * 86400));
    EXPECT_FALSE(DateEx::isTodayWithTargetDate(sunday, std::nullopt));
    EXPECT_FALSE(DateEx::isThisYearWithTargetDate(sunday, std::nullopt));

    // 02:00 on Sunday in Shanghai is still Saturday in UTC: dateWeek always reads Shanghai.
    double early = shanghai("2026-01-04 02:00:00");
    ASSERT_TRUE(pf::TimeZone::setDeviceZone("UTC"));
    EXPECT_EQ(DateStrings::KWZWeekString(early), "周六");
    EXPECT_EQ(DateEx::dateWeek(early), "周日");
}

TEST_F(HelpersTest, CalendarArithmetic) {
    double feb2026 = shanghai("2026-02-10 09:30:00");
    EXPECT_EQ(DateCalendar::numberOfDaysInMonth(feb2026), 28);
    EXPECT_EQ(DateCalendar::numberOfWeeksInMonth(feb2026), 4) << "starts on a Sunday";
    EXPECT_EQ(DateCalendar::numberOfWeeksInMonth(shanghai("2026-03-31 23:00:00")), 5);
    double feb2024 = shanghai("2024-02-29 00:00:00");
    EXPECT_EQ(DateCalendar::numberOfDaysInMonth(feb2024), 29);
    EXPECT_EQ(DateCalendar::numberOfWeeksInMonth(feb2024), 5);

    EXPECT_EQ(DateCalendar::firstDayOfTheMonth(feb2026), shanghai("2026-02-01 09:30:00"));
    EXPECT_EQ(DateCalendar::firstDayOfTheFollowingMonth(shanghai("2025-12-31 18:00:00")),
              shanghai("2026-01-01 18:00:00"));
    EXPECT_EQ(DateCalendar::followingDay(shanghai("2024-02-28 23:30:00")), shanghai("2024-02-29 23:30:00"));
    EXPECT_EQ(DateEx::laterFromDaysNumber(feb2026, 30), shanghai("2026-03-12 09:30:00"));

    EXPECT_EQ(DateCalendar::weekday(feb2026), 3);  // Tuesday
    EXPECT_EQ(DateCalendar::year(feb2026), 2026);
    EXPECT_EQ(DateCalendar::month(feb2026), 2);
    EXPECT_EQ(DateCalendar::day(feb2026), 10);
    EXPECT_EQ(DateCalendar::hour(feb2026), 9);
    EXPECT_TRUE(DateCalendar::sameDayWithDate(feb2026, shanghai("2026-02-10 23:59:59")));
    EXPECT_FALSE(DateCalendar::sameDayWithDate(feb2026, shanghai("2026-02-11 00:00:00")));
}

TEST_F(HelpersTest, PinyinOfNames) {
    EXPECT_EQ(ChineseToPinyin::pinyinFromChiniseString("北京"), "BEIJING");
    EXPECT_EQ(ChineseToPinyin::pinyinFromChiniseString("abc上海1"), "abcSHANGHAI1");
    EXPECT_EQ(ChineseToPinyin::pinyinFromChiniseString("广州，é😀"), "GUANGZHOU") << "no pinyin: dropped";
    EXPECT_EQ(ChineseToPinyin::pinyinFromChiniseString("，"), "");
    EXPECT_EQ(ChineseToPinyin::pinyinFromChiniseString(""), std::nullopt);
}

TEST_F(HelpersTest, Gcj02ToBd09) {
    // Tiananmen in GCJ-02 and BD-09.
    auto bd = Coordinates::gcj02ToBd09({39.908692, 116.397477});
    EXPECT_NEAR(bd.latitude, 39.915035, 1e-6);
    EXPECT_NEAR(bd.longitude, 116.403850, 1e-6);
}
