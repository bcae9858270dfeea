// The texts and heights the lottery lists' rows share.
#include <gtest/gtest.h>

#include "lottery/LotteryListTexts.h"
#include "platform/foundation/Strings.h"
#include "support/ScreenFixture.h"
#include "LotteryListFixture.h"

namespace lotterytest {
namespace {

using pf::Color;

const Color kBlue = Color::rgb255(66, 193, 234);
const Color kRed = Color::rgb255(253, 55, 96);
const Color kGrey = Color::rgb255(163, 163, 163);

// What one character of a styled text looks like: bold or not, and its own colour (none: the
// label's).
struct Look {
    bool bold;
    std::optional<Color> colour;
};

void expectLooks(const pf::AttributedString& text, const std::vector<std::pair<size_t, Look>>& looks, const std::string& what) {
    for (const auto& [at, look] : looks) {
        EXPECT_EQ(isBold(text, at), look.bold) << what << " at " << at;
        EXPECT_EQ(colourAt(text, at), look.colour) << what << " at " << at;
    }
}

class LotteryRowTexts : public harness::ScreenTest {};

TEST_F(LotteryRowTexts, CaptionsValuesAndUnitsTakeTheLotteryPalette) {
    using namespace LotteryListTexts;
    // " 12 人次": the count and the blank after it coloured, the blank before and the unit not.
    const auto count = setStringColor(" 12 人次", 0);
    expectLooks(count, {{0, {false, std::nullopt}}, {1, {false, kBlue}}, {3, {false, kBlue}}, {4, {false, std::nullopt}}},
                "count");
    EXPECT_EQ(colourAt(setStringColor(" 0 人次", 1), 1), kRed);
    EXPECT_EQ(colourAt(setStringColor(" 0 人次", 1), 2), kRed);

    struct Case {
        const char* what;
        pf::AttributedString text;
        std::vector<std::pair<size_t, Look>> looks;
    };
    const Case cases[] = {
        // "总需:" bold (the caption but its blank), ": " in the label's colour, "300" blue, "人次" grey.
        {"code 0", setStringColor("总需: 300人次", "300", 0, 4),
         {{0, {true, std::nullopt}}, {1, {true, std::nullopt}}, {2, {true, std::nullopt}}, {3, {false, std::nullopt}},
          {4, {false, kBlue}}, {6, {false, kBlue}}, {7, {false, kGrey}}, {8, {false, kGrey}}}},
        // Code 1000: the value grey and the unit untouched.
        {"code 1000", setStringColor("总需: 300人次", "300", 1000, 4),
         {{4, {false, kGrey}}, {6, {false, kGrey}}, {7, {false, std::nullopt}}}},
        // The whole caption bold, the date grey.
        {"caption bold", setStringColor2("截止时间:2016-05-02 11:02:05", "2016-05-02 11:02:05", 1000, 5),
         {{4, {true, std::nullopt}}, {5, {false, kGrey}}, {23, {false, kGrey}}}},
        // Texts too short for a range keep it plain.
        {"short count", setStringColor("12", 0), {{0, {false, std::nullopt}}, {1, {false, std::nullopt}}}},
        {"short value", setStringColor("总需: 3", "300", 0, 4), {{0, {true, std::nullopt}}, {4, {false, std::nullopt}}}},
    };
    for (const auto& c : cases) expectLooks(c.text, c.looks, c.what);
}

TEST_F(LotteryRowTexts, OnlyTheFirstDailyDrawTagIsRed) {
    const auto twice = LotteryListTexts::returnTitleWithString("【天天开 到点开】手机【天天开 到点开】");
    EXPECT_EQ(colourAt(twice, 0), kRed);
    EXPECT_EQ(colourAt(twice, 8), kRed);
    EXPECT_EQ(colourAt(twice, 9), std::nullopt);
    EXPECT_EQ(colourAt(twice, 11), std::nullopt);
    const auto plain = LotteryListTexts::returnTitleWithString("手机");
    EXPECT_EQ(colourAt(plain, 0), std::nullopt);
}

TEST_F(LotteryRowTexts, RowHeightsFollowTheNameUpToTwoLines) {
    using namespace LotteryListTexts;
    EXPECT_EQ(returnShiShileCellHeight(), returnShiShileCellHeight());
    // Some 17 characters make a line of the name on this screen.
    const auto name = [](size_t characters) { return pf::replaceAll(std::string(characters, 'x'), "x", "手"); };
    const double one = returnCellHeightWithModel(name(2));
    const double two = returnCellHeightWithModel(name(20));
    const double three = returnCellHeightWithModel(name(40));
    EXPECT_GT(two, one);
    EXPECT_EQ(three, two);
    EXPECT_EQ(startDate(100, 100), 0);
    EXPECT_EQ(startDate(100, 40), -60);
}

TEST_F(LotteryRowTexts, ProgressIsKeptBetweenNothingAndWhole) {
    using namespace LotteryListTexts;
    struct Case {
        const char* gathered;
        const char* needed;
        double progress;
        long percent;
    };
    // Gathered points show at least 1%, also when the points needed are unknown.
    const Case cases[] = {{"1", "1000", 0.001, 1}, {"3", "1000", 0.003, 1}, {"500", "1000", 0.5, 50},
                          {"0", "1000", 0, 0},     {"5", "0", 0, 1},          {"5", "", 0, 1},
                          {"1500", "1000", 1, 100}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(countProgress(c.gathered, c.needed), c.progress) << c.gathered << "/" << c.needed;
        EXPECT_EQ(happyPercent(c.gathered, c.needed), c.percent) << c.gathered << "/" << c.needed;
    }
    EXPECT_EQ(timeProgress("2016-05-01 10:00:00", "2016-05-01 10:00:00", "2016-05-01 10:00:00"), 0);
    EXPECT_EQ(timeProgress("2016-05-01 10:00:00", "2016-05-01 16:00:00", "2016-05-02 10:00:00"), 0.25);
    EXPECT_EQ(timeProgress("2016-05-01 10:00:00", "2016-05-03 16:00:00", "2016-05-02 10:00:00"), 1);
    EXPECT_EQ(timeProgress("2016-05-02 10:00:00", "2016-05-01 16:00:00", "2016-05-03 10:00:00"), 0);
}

TEST_F(LotteryRowTexts, TheWinnerIsCutFromThirteenCharactersOn) {
    using LotteryListTexts::winnerName;
    EXPECT_EQ(winnerName("ABCDEFGHIJKLM", ""), "ABCDEFGHIJK...");
    EXPECT_EQ(winnerName("ABCDEFGHIJKL", ""), "ABCDEFGHIJKL");
    EXPECT_EQ(winnerName("", "13812345678"), "138****5678");
    EXPECT_EQ(winnerName("", "13812"), "13812");
    EXPECT_EQ(winnerName("", ""), "");
}

}  // namespace
}  // namespace lotterytest
