// The companion composer's form: the checks of "发布约伴" in their order with their texts and
// corrections, what is sent, and the day and time the reference time allows.
#include <gtest/gtest.h>

#include <functional>

#include "community/companions/MateForm.h"

namespace {

// A form that passes every check.
MateForm complete() {
    MateForm form("2026-01-15");
    form.typeIndex = 2;
    form.fromCity = "北京";
    form.headCount = "3";
    form.description = "周末香山";
    form.fee = 1;
    return form;
}

}  // namespace

TEST(MateForm, PublishChecksInOrderAndCorrectsWhatItRefuses) {
    struct Case {
        const char* name;
        std::function<void(MateForm&)> change;
        std::optional<std::string> fault;
        std::string ownType;
        std::string headCount;
    } cases[] = {
        {"complete", [](MateForm&) {}, std::nullopt, "", "3"},
        {"an upload in flight first", [](MateForm& f) { f.uploadsInFlight = 1; f.typeIndex = MateForm::kNoType; },
         "资源加载中，请稍后..", "", "3"},
        {"no type", [](MateForm& f) { f.typeIndex = MateForm::kNoType; f.fromCity = ""; }, "请选择约伴项目！", "", "3"},
        {"an own type not given", [](MateForm& f) { f.typeIndex = 9; }, "请输入约伴项目！", "", "3"},
        {"an own type of 6", [](MateForm& f) { f.typeIndex = 9; f.ownType = "六个字的类"; f.ownType += "型"; },
         std::nullopt, "六个字的类型", "3"},
        {"an own type of 7 is cut", [](MateForm& f) { f.typeIndex = 9; f.ownType = "七个字的类型啊"; },
         "约伴项目超过6个字！", "七个字的类型", "3"},
        {"no city", [](MateForm& f) { f.fromCity = ""; f.headCount = "0"; }, "请填写出发城市！", "", "0"},
        {"no day", [](MateForm& f) { f.day = ""; }, "请填写约伴时间！", "", "3"},
        {"a head count of 0 becomes 1", [](MateForm& f) { f.headCount = "0"; }, "约伴人数必须大于0！", "", "1"},
        {"a head count of -2", [](MateForm& f) { f.headCount = "-2"; }, "约伴人数必须大于0！", "", "1"},
        {"no head count", [](MateForm& f) { f.headCount = ""; }, "约伴人数必须大于0！", "", "1"},
        {"a head count of 1", [](MateForm& f) { f.headCount = "1"; }, std::nullopt, "", "1"},
        {"no description", [](MateForm& f) { f.description = ""; f.fee.reset(); }, "请填写详细说明！", "", "3"},
        {"no fee rule", [](MateForm& f) { f.fee.reset(); }, "请选择费用说明！", "", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MateForm form = complete();
        c.change(form);
        EXPECT_EQ(form.firstFault(), c.fault);
        EXPECT_EQ(form.ownType, c.ownType);
        EXPECT_EQ(form.headCount, c.headCount);
    }
}

TEST(MateForm, WhatIsSent) {
    MateForm own = complete();
    own.typeIndex = 9;
    own.ownType = "观鸟";
    own.meetAddress = "东门";
    own.time = "16:15";
    own.conditionIndexes = {3, 0, 42};
    own.pictures = {"p1", "p2"};
    const auto sent = own.toMate("M1");
    EXPECT_EQ(sent.memberId, "M1");
    EXPECT_EQ(sent.mateType, "观鸟");
    EXPECT_EQ(sent.meetAddress, "东门");
    EXPECT_EQ(sent.fromCity, "北京");
    EXPECT_EQ(sent.startTime, "2026-01-15 16:15");
    EXPECT_EQ(sent.feeExplain, "线下AA");
    EXPECT_EQ(sent.tripExplain, "周末香山");
    EXPECT_EQ(sent.mateConditions, "逗比,帅哥") << "in the order chosen, an unknown index left out";
    EXPECT_EQ(sent.mateAmount, 3);
    EXPECT_EQ(sent.pictures, (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(complete().toMate("M1").mateType, "爬山");
    EXPECT_EQ(complete().toMate("M1").mateConditions, "");
}

TEST(MateForm, TheReferenceTimeNarrowsTheHoursAndMovesALatePostToTomorrow) {
    struct Case {
        const char* reference;
        const char* day;
        const char* time;
        size_t hours;
        size_t minutes;
    } cases[] = {
        {"2026-01-15 10:20:00", "2026-01-15", "16:00", 8, 4},
        {"2026-01-15 10:44:00", "2026-01-15", "16:00", 8, 4},
        {"2026-01-15 10:45:00", "2026-01-15", "17:00", 7, 4},
        {"2026-01-15 17:44:00", "2026-01-15", "23:00", 1, 4},
        {"2026-01-15 17:45:00", "2026-01-16", "00:00", 24, 4},
        {"2026-01-15 00:20:00", "2026-01-15", "00:30", 24, 2},
        {"not a time", "2026-01-15", "00:00", 24, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        MateForm form("2026-01-15");
        form.takeReferenceTime(c.reference);
        EXPECT_EQ(form.day, c.day);
        EXPECT_EQ(form.time, c.time);
        EXPECT_EQ(form.hours().size(), c.hours);
        EXPECT_EQ(form.minutes().size(), c.minutes);
    }

    // Moved to tomorrow: an earlier day chosen is tomorrow still; another day offers 06–23.
    MateForm late("2026-01-15");
    late.takeReferenceTime("2026-01-15 18:05:00");
    late.chooseDay("2026-01-15", "2026-01-15");
    EXPECT_EQ(late.day, "2026-01-16");
    late.chooseDay("2026-01-20", "2026-01-15");
    EXPECT_EQ(late.day, "2026-01-20");
    EXPECT_EQ(late.time, "06:00");
    EXPECT_EQ(late.hours().front(), "06");
    late.pickTime("09", "45");
    EXPECT_EQ(late.time, "09:45");
}
