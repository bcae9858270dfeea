// The wallet's points rows report their buttons to a delegate that is there, and to nobody else.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "support/ScreenFixture.h"
#include "widgets/ScoreOprationCell.h"
#include "widgets/ScoreOprationCenterCell.h"

namespace {

constexpr double kWidth = 375;
const char* const kShortcutTitles[4] = {"积分兑换", "积分娱乐", "积分明细", "积分红包"};
double loginRowHeight() { return 170 * kWidth / 320; }
double centerRowHeight() { return 236 * kWidth / 320 + 28; }

// The operations row laid out as the wallet lays it out.
std::shared_ptr<ScoreOprationCenterCell> centerCell() {
    auto cell = ScoreOprationCenterCell::create();
    const double unit = kWidth / 320, height = centerRowHeight();
    cell->top_back_imgae_height = unit * 118;
    cell->bottom_back_image_height = unit * 118;
    cell->left_top_button_width = (kWidth - 20) * 0.5;
    cell->left_top_label_centery = height / 10;
    cell->right_top_label_centery = -(height / 10);
    cell->bottom_right_label_center = -(unit * 10);
    cell->left_bottom_label_center = unit * 10;
    return cell;
}

struct CellReports : ScoreOprationCellDelegate, ScoreOprationCenterDelegate {
    std::vector<long> tags;
    int logins = 0;
    std::shared_ptr<int> reports = std::make_shared<int>(0);  // outlives the delegate
    void loginClick(pf::Button&) override {
        ++logins;
        ++*reports;
    }
    void oprationClick(pf::Button& button) override {
        tags.push_back(button.tag);
        ++*reports;
    }
};

class ScoreOprationCellTest : public harness::ScreenTest {
protected:
    void show(const std::shared_ptr<pf::View>& cell, double height) {
        cell->setFrame(pf::Rect(0, 64, kWidth, height));
        opener->view()->addSubview(cell);
        d.pump(0);
    }
};

TEST_F(ScoreOprationCellTest, TheOperationsReportTheirTagsInReadingOrder) {
    auto cell = centerCell();
    auto heard = std::make_shared<CellReports>();
    cell->delegate = heard;
    cell->integralButton()->setTitle("积分充值", pf::ControlState::Normal);
    show(cell, centerRowHeight());
    for (const char* title : kShortcutTitles) ASSERT_TRUE(d.tap(title)) << d.lastError();
    EXPECT_EQ(heard->tags, (std::vector<long>{10, 11, 12, 13}));
    ASSERT_TRUE(d.tap("积分充值"));
    EXPECT_EQ(heard->tags.size(), 4u) << "the top-up button is the wallet's own";
}

TEST_F(ScoreOprationCellTest, TheLoginButtonReportsToItsDelegate) {
    auto cell = ScoreOprationCell::create(loginRowHeight());
    auto heard = std::make_shared<CellReports>();
    cell->delegate = heard;
    show(cell, loginRowHeight());
    ASSERT_TRUE(d.tap(ScoreOprationCell::kLoginTitle));
    EXPECT_EQ(heard->logins, 1);
}

TEST_F(ScoreOprationCellTest, WithoutADelegateNothingIsSent) {
    auto login = ScoreOprationCell::create(loginRowHeight());
    auto center = centerCell();
    auto heard = std::make_shared<CellReports>();
    login->delegate = heard;
    center->delegate = heard;
    auto reports = heard->reports;
    heard.reset();  // held weakly: the wallet screen went
    show(login, loginRowHeight());
    ASSERT_TRUE(d.tap(ScoreOprationCell::kLoginTitle));
    login->removeFromSuperview();
    show(center, centerRowHeight());
    ASSERT_TRUE(d.tap(kShortcutTitles[0]));
    EXPECT_EQ(*reports, 0);
}

}  // namespace
