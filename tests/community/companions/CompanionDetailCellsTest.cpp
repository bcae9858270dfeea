// The avatar tabs row of a companion post's detail, on the screen: its tabs, its empty texts and
// what its avatars report; and the random placeholder picture.
#include <gtest/gtest.h>

#include <set>

#include "CompanionsFixture.h"
#include "community/companions/SelectDetailCell.h"
#include "community/companions/SelectDetailCollectionViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using namespace companiontest;

namespace {

class SelectDetailRow : public communitytest::CommunityTest {
protected:
    std::shared_ptr<SelectDetailCell> cell;
    std::vector<std::string> reported;

    // The row on the screen with its three lists.
    void show(const Value& likers, const Value& applicants) {
        if (cell) cell->removeFromSuperview();
        cell = SelectDetailCell::create();
        cell->setFrame(pf::Rect(0, 64, d.window()->bounds().width(), 100));
        d.window()->addSubview(cell);
        const auto likerRecords = ZQlikeAndBookingModel::arrayOfModelsFromDictionaries(likers);
        const auto applicantRecords = ZQlikeAndBookingModel::arrayOfModelsFromDictionaries(applicants);
        cell->setDataArrayWithLIkeArray(&likerRecords, &applicantRecords, nullptr);
        cell->likeButton()->setTitle(" 喜欢 " + std::to_string(likerRecords.size()), pf::ControlState::Normal);
        cell->signupButton()->setTitle(" 报名 " + std::to_string(applicantRecords.size()), pf::ControlState::Normal);
        cell->selectTitlecClickBack = [this](const std::string& address) { reported.push_back(address); };
        d.pump(0);
    }
    std::vector<std::shared_ptr<SelectDetailCollectionViewCell>> avatars() const {
        std::vector<std::shared_ptr<SelectDetailCollectionViewCell>> out;
        for (const auto& v : d.visibleViews()) {
            if (auto a = std::dynamic_pointer_cast<SelectDetailCollectionViewCell>(v)) out.push_back(a);
        }
        return out;
    }
};

}  // namespace

TEST_F(SelectDetailRow, ALikersAvatarReportsItsAddressAnApplicantsNothing) {
    show(members({"L1", "L2"}), members({"A1"}));
    ASSERT_EQ(avatars().size(), 2u);
    ASSERT_TRUE(d.tapView(avatars()[1]));
    EXPECT_EQ(reported, std::vector<std::string>{"http://h/L2.png"});

    ASSERT_TRUE(d.tap(" 报名 1"));
    d.pump(0);
    ASSERT_EQ(avatars().size(), 1u);
    ASSERT_TRUE(d.tapView(avatars()[0]));
    EXPECT_EQ(reported.size(), 1u) << "an applicant's avatar reports nothing";
    EXPECT_EQ(cell->signupButton()->backgroundColor, pf::Color::white());
    EXPECT_EQ(cell->likeButton()->backgroundColor, pf::Color::rgb255(243, 243, 243));
}

TEST_F(SelectDetailRow, AnEmptyTabSaysSo) {
    show(Value::makeArray(), Value::makeArray());
    EXPECT_FALSE(d.sees("暂无人员喜欢！")) << "the label waits for a tab tap";
    const std::pair<const char*, const char*> taps[] = {{" 报名 0", "暂无人员报名！"}, {" 喜欢 0", "暂无人员喜欢！"}};
    for (const auto& [tab, text] : taps) {
        ASSERT_TRUE(d.tap(tab));
        d.pump(0);
        EXPECT_TRUE(d.sees(text)) << tab;
    }
    show(members({"L1"}), Value::makeArray());
    ASSERT_TRUE(d.tap(" 喜欢 1"));
    d.pump(0);
    EXPECT_FALSE(d.sees("暂无人员喜欢！"));
    EXPECT_FALSE(d.sees(" 想去 0")) << "the partners tab stays hidden";
}

TEST_F(SelectDetailRow, TheRandomPlaceholderTakesEachOfTheSixPicturesOverManyCalls) {
    std::set<std::string> names;
    for (int i = 0; i < 600; ++i) names.insert(SelectDetailCell::getRandomImage()->name());
    EXPECT_EQ(names, (std::set<std::string>{"zhongjiangmiji", "xieerduo", "shejiaomingxin", "qingguoqingcheng",
                                             "tutujingling", "haoqichongtian"}));
}
