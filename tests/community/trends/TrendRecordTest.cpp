// The photo post record: its display values and its row geometry.
#include <gtest/gtest.h>

#include "TrendsFixture.h"
#include "community/trends/ZqvTrendModel.h"
#include "core/DisplayHelpers.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/TextMetrics.h"

using namespace communitytest;

namespace {

class TrendRecord : public CommunityTest {};

std::shared_ptr<ZqvTrendModel> made(const Value& fields) { return ZqvTrendModel::make(fields); }

}  // namespace

TEST_F(TrendRecord, CreationTimeDistanceAndStatusBecomeTheirTexts) {
    // Now is 2026-01-15 10:00:00 on the device.
    const std::vector<std::pair<std::string, std::string>> times = {{"2026-01-15 09:59:01", "刚刚"},
                                                                   {"2026-01-15 09:59:00", "1分钟前"},
                                                                   {"2026-01-15 09:00:01", "59分钟前"},
                                                                   {"2026-01-15 09:00:00", "1小时前"},
                                                                   {"bad", ""}};
    for (const auto& [raw, shown] : times) {
        EXPECT_EQ(made(json(R"({"createDate":")" + raw + "\"}"))->createDate, shown) << raw;
    }
    const std::vector<std::pair<Value, std::string>> distances = {
        {Value("999.9"), "<1km"}, {Value("1000"), "1km"},       {Value(1500), "2km"},    {Value("1000000"), "1000km"},
        {Value("1000001"), ">1000km"}, {Value(), "<1km"},       {Value("far"), "<1km"},
        // The metres' float value: blanks, a sign, an exponent and a unit after them read; no
        // hexadecimal, infinity or not-a-number; a number by its plain decimal.
        {Value(" 1500"), "2km"},       {Value("1500米"), "2km"},  {Value("+1.5e3"), "2km"}, {Value("0x10000"), "<1km"},
        {Value("inf"), "<1km"},        {Value("nan"), "<1km"},    {json("1e20"), ">1000km"}, {json("2e-7"), "<1km"},
        {json("-1e20"), "<1km"},       {json("1e6"), "1000km"}};
    for (const auto& [raw, shown] : distances) {
        Value fields = Value::makeDict();
        if (!raw.isNil()) fields.set("distance", raw);
        EXPECT_EQ(made(fields)->distance, shown) << raw.toJson();
    }
    const std::vector<std::string> statuses = {"保密", "单身", "找基友", "恋爱中", "已婚", "独身主义", "保密"};
    for (int code = 0; code <= 6; ++code) {
        EXPECT_EQ(made(Value::makeDict({{"isSingle", code}, {"emotion", "x"}}))->emotion, statuses[size_t(code)]) << code;
    }
    auto masked = made(json(R"({"mobile":"13812345678","userName":""})"));
    EXPECT_EQ(masked->dealMobile, "138****5678");
    EXPECT_EQ(masked->shownName(), "138****5678");
    EXPECT_EQ(made(Value::makeDict())->dealMobile, "");
}

TEST_F(TrendRecord, YesterdaysLastMinuteSeenAfterMidnightShowsItsDate) {
    pf::Clock::advanceTo(pf::Clock::kDefaultVirtualStart + 14 * 3600 + 5 * 60);  // 2026-01-16 00:05
    EXPECT_EQ(made(json(R"({"createDate":"2026-01-15 23:59:00"})"))->createDate, "2026-01-15");
}

TEST_F(TrendRecord, PicturesGetThumbnailAddressesOrLoseAnUnknownOne) {
    auto t = made(json(R"({"pcList":[{"bigpicPath":"http://x/a.png"},{"bigpicPath":"http://x/a.jpg"},
        {"bigpicPath":"http://x/a.JPG"},{"bigpicPath":"http://x/a.jpeg","n":1},{"bigpicPath":"p.png.png"}]})"));
    EXPECT_EQ(t->pcList, json(R"([{"bigpicPath":"http://x/a_small.png"},{"bigpicPath":"http://x/a_small.jpg"},
        {"bigpicPath":"http://x/a_small.JPG"},{"n":1},{"bigpicPath":"p_small.png_small.png"}])"));
}

TEST_F(TrendRecord, TheGridAndTheRowHeightFollowPicturesTextAndFlags) {
    auto withPictures = [](int n) {
        Value list = Value::makeArray();
        for (int i = 0; i < n; ++i) list.push(Value::makeDict({{"bigpicPath", "http://x/p.png"}}));
        return made(Value::makeDict({{"pcList", list}}));
    };
    const std::vector<std::tuple<int, double, double>> grids = {
        {1, 81.25, 81.25}, {4, 263.75, 172.5}, {9, 263.75, 263.75}, {0, 0, 0}};
    for (const auto& [n, width, height] : grids) {
        auto t = withPictures(n);
        EXPECT_DOUBLE_EQ(t->trendFrames.collectionViewWidth, width) << n;
        EXPECT_DOUBLE_EQ(t->trendFrames.collectionViewHeight, height) << n;
    }

    // A post with neither text nor pictures in the feed: the avatar line, 40 and the bottom line.
    auto bare = made(Value::makeDict());
    bare->isShowPesonalMessage = true;
    bare->refreshFrame();
    const double icon = 375.0 / 320 * 34;
    EXPECT_DOUBLE_EQ(bare->trendFrames.iconWidth, icon);
    EXPECT_DOUBLE_EQ(bare->trendFrames.cellHeight, icon + 40 + bare->trendFrames.distanceHeight);

    // Five lines at most while limited; the whole text when not.
    std::string long_text;
    for (int i = 0; i < 300; ++i) long_text += "字";
    auto text = made(Value::makeDict({{"content", long_text}}));
    text->isLimitContent = true;
    text->refreshFrame();
    const double line = pf::TextMetrics::current().lineHeight(pf::Font::system(15 + DisplayHelpers::fontStepForScreen()));
    EXPECT_DOUBLE_EQ(text->trendFrames.contentHeight, 5 * line);
    const double limitedRow = text->trendFrames.cellHeight;
    text->isLimitContent = false;
    text->refreshFrame();
    EXPECT_GT(text->trendFrames.contentHeight, 5 * line);
    EXPECT_DOUBLE_EQ(text->trendFrames.cellHeight - limitedRow, text->trendFrames.contentHeight - 5 * line);
}
