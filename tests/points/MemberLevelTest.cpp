// The member level screen "我的权益" and the experience points and level rights help.
#include "PointsFixture.h"

#include "platform/foundation/Sandbox.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Analytics.h"
#include "points/IntegralHelpViews.h"
#include "points/LevelCells.h"
#include "points/ZQMemberLevelController.h"
#include "points/ZqvIntegralEquityViewController.h"
#include "points/ZqvLevelHelpViewController.h"
#include "support/ViewTree.h"

namespace pointstest {

namespace {

class MemberLevelTest : public PointsTest {
protected:
    void openLevel(const Routes::MemberLevel& level) {
        ASSERT_TRUE(Router::push(*opener, Routes::kMemberLevel, level, false));
        d.pump(1);
        ASSERT_TRUE(topAs<ZQMemberLevelController>());
    }
    void openHelp(const Routes::IntegralEquity& values = {}) {
        ASSERT_TRUE(Router::push(*opener, Routes::kIntegralEquity, values, false));
        d.pump(1);
        ASSERT_TRUE(topAs<ZqvIntegralEquityViewController>());
    }
    std::shared_ptr<pf::TableView> inner(const char* id) const { return d.findAs<pf::TableView>(id); }
    // The text of column `column` of row `row` of an inner table.
    std::shared_ptr<pf::Label> cellLabel(const char* id, long row, size_t column) const {
        if (!harness::found(inner(id), id)) return nullptr;
        auto cell = inner(id)->cellForRowAtIndexPath({0, row});
        if (!cell) return nullptr;
        const auto& labels = cell->contentView()->subviews();
        return column < labels.size() ? std::dynamic_pointer_cast<pf::Label>(labels[column]) : nullptr;
    }
};

}  // namespace

TEST_F(MemberLevelTest, TheLevelScreenShowsWhatItIsGivenAndAsksForNothing) {
    defaults().removeObjectForKey("avatarUrl");
    ASSERT_NO_FATAL_FAILURE(openLevel({.memberLevel = "10", .costPrice = "0"}));
    EXPECT_TRUE(d.sees("我的权益"));
    auto price = std::dynamic_pointer_cast<pf::Label>(d.find("￥ 0"));
    ASSERT_TRUE(price) << d.describe();
    const auto& text = price->attributedText();
    EXPECT_LT(text.attributesAt(0).font->size, text.attributesAt(2).font->size) << "the amount in the large font";
    auto badge = d.find(LevelCurrentLevelCell::kBadgeId);
    ASSERT_TRUE(badge);
    EXPECT_DOUBLE_EQ(badge->frame().size.width, pf::TextMetrics::current().measure("10", pf::Font::boldSystem(10)).width + 15);
    EXPECT_TRUE(d.within(badge).sees("10"));
    EXPECT_TRUE(d.sees("精彩权益 敬请期待"));
    EXPECT_TRUE(d.within(ZQMemberLevelController::kAvatarId).sees("set_news"));
    EXPECT_EQ(service.requests().size(), 0u);
    // The rows do nothing when tapped; the card's foot takes no touch a person would look for.
    EXPECT_EQ(d.unfindableControls(), std::vector<std::string>{});
}

TEST_F(MemberLevelTest, TheAvatarComesFromTheKeptAddress) {
    service.notFound({"pictures/me.png"});
    defaults().setString("avatarUrl", service.baseUrl() + "pictures/me.png");
    ASSERT_NO_FATAL_FAILURE(openLevel({.memberLevel = "3", .costPrice = "1288"}));
    EXPECT_EQ(service.requestCount("pictures/me.png"), 1u);
    EXPECT_TRUE(d.sees("￥ 1288"));
    EXPECT_TRUE(d.within(ZQMemberLevelController::kAvatarId).sees("set_news")) << "a picture that fails keeps the placeholder";
}

TEST_F(MemberLevelTest, TheExperienceScreenWithoutValuesReadsZero) {
    pf::Analytics::shared().reset();
    ASSERT_NO_FATAL_FAILURE(openHelp());
    EXPECT_TRUE(d.sees("经验积分"));
    ASSERT_NE(d.findAs<pf::Button>(IntegralHelpHeaderView::kLevelId), nullptr);
    EXPECT_EQ(d.findAs<pf::Button>(IntegralHelpHeaderView::kLevelId)->titleForState(pf::ControlState::Normal), "0");
    EXPECT_TRUE(d.sees("已获取0经验积分"));
    auto needed = std::dynamic_pointer_cast<pf::Label>(d.find("距升下一级还差 0 经验积分"));
    ASSERT_TRUE(needed);
    EXPECT_TRUE(needed->attributedText().attributesAt(8).font->bold) << "the needed points stand out";
    EXPECT_EQ(pf::Analytics::shared().events(), std::vector<std::string>{"points_experience"});

    ASSERT_NO_FATAL_FAILURE(tapAndWait(ZqvIntegralEquityViewController::kRightsTitle));
    ASSERT_TRUE(topAs<ZqvLevelHelpViewController>());
    EXPECT_EQ(pf::Analytics::shared().events(), (std::vector<std::string>{"points_experience", "points_grade"}));
    EXPECT_EQ(top()->title(), "等级权益");
    EXPECT_FALSE(d.seesContaining("已获取"));
    EXPECT_FALSE(d.seesContaining("距升下一级"));
    EXPECT_FALSE(d.seesContaining("1.经验积分获取的越多"));
    ASSERT_NE(d.findAs<pf::Button>(IntegralHelpHeaderView::kLevelId), nullptr);
    EXPECT_EQ(d.findAs<pf::Button>(IntegralHelpHeaderView::kLevelId)->titleForState(pf::ControlState::Normal), "0");
}

TEST_F(MemberLevelTest, TheTablesComeFromTheShippedListsInFileOrder) {
    ASSERT_NO_FATAL_FAILURE(openHelp({.level = "3", .totalScore = "520", .shortScore = "480"}));
    EXPECT_TRUE(d.sees("已获取520经验积分"));
    auto actions = inner(IntegralEmptySecondsTableViewCell::kInnerId);
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->numberOfRowsInSection(0), 12);
    ASSERT_NE(cellLabel(IntegralEmptySecondsTableViewCell::kInnerId, 0, 0), nullptr);
    EXPECT_EQ(cellLabel(IntegralEmptySecondsTableViewCell::kInnerId, 0, 0)->text(), "每日签到");
    ASSERT_NE(cellLabel(IntegralEmptySecondsTableViewCell::kInnerId, 4, 0), nullptr);
    EXPECT_EQ(cellLabel(IntegralEmptySecondsTableViewCell::kInnerId, 4, 0)->text(), "发布约伴");
    for (long row = 0; row < 6; ++row) EXPECT_EQ(actions->rectForRowAtIndexPath({0, row}).size.height, row == 4 ? 65 : 50) << row;

    ASSERT_NO_FATAL_FAILURE(tapAndWait(ZqvIntegralEquityViewController::kRightsTitle));
    auto levels = inner(IntegralEmptyFirstTableViewCell::kInnerId);
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->numberOfRowsInSection(0), 10);
    ASSERT_NE(cellLabel(IntegralEmptyFirstTableViewCell::kInnerId, 9, 0), nullptr);
    EXPECT_EQ(cellLabel(IntegralEmptyFirstTableViewCell::kInnerId, 9, 0)->text(), "10");
    ASSERT_NE(cellLabel(IntegralEmptyFirstTableViewCell::kInnerId, 9, 2), nullptr);
    EXPECT_EQ(cellLabel(IntegralEmptyFirstTableViewCell::kInnerId, 9, 2)->text(), "22000");
}

TEST_F(MemberLevelTest, TheRightsHighlightTheirPointAmount) {
    struct Case {
        const char* text;
        const char* highlighted;  // "" none
    } cases[] = {
        {"生日礼包+50积分", "+50"}, {"年度礼包+500积分", "500"}, {"生日礼包+80积分", "+80"},
        {"每日签到+8积分", "+8"},   {"专属客服", ""},           {"+170与+5", "+170"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto shown = IntegralEmptyFirstTableViewCell::checkNumWithString(c.text);
        EXPECT_EQ(shown.string(), c.text);
        std::string blue;
        for (const auto& run : shown.runs()) {
            if (run.attributes.foregroundColor) blue += shown.substring(run.range).string();
        }
        EXPECT_EQ(blue, c.highlighted);
    }
}

TEST_F(MemberLevelTest, AMissingListLeavesTheColumnHeaderAlone) {
    // A bundle without the lists (and without pictures).
    pf::Sandbox::setBundlePath(pf::Sandbox::tmpPath());
    ASSERT_NO_FATAL_FAILURE(openHelp());
    ASSERT_NE(inner(IntegralEmptySecondsTableViewCell::kInnerId), nullptr);
    EXPECT_EQ(inner(IntegralEmptySecondsTableViewCell::kInnerId)->numberOfRowsInSection(0), 0);
    EXPECT_TRUE(d.sees("操作"));
    EXPECT_TRUE(d.sees("备注"));
}

}  // namespace pointstest
