// The wallet's points rows report their buttons to a delegate that is there, and to nobody else.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "support/ScreenFixture.h"
#include "widgets/ScoreOprationCell.h"

namespace {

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
        cell->setFrame(pf::Rect(0, 64, 375, height));
        opener->view()->addSubview(cell);
        d.pump(0);
    }
};

TEST_F(ScoreOprationCellTest, TheOperationsReportTheirTagsInReadingOrder) {
    auto cell = ScoreOprationCenterCell::create();
    auto heard = std::make_shared<CellReports>();
    cell->delegate = heard;
    cell->integralButton()->setTitle("积分充值", pf::ControlState::Normal);
    show(cell, ScoreOprationCenterCell::rowHeight());
    for (const char* title : ScoreOprationCenterCell::kTitles) ASSERT_TRUE(d.tap(title)) << d.lastError();
    EXPECT_EQ(heard->tags, (std::vector<long>{10, 11, 12, 13}));
    ASSERT_TRUE(d.tap("积分充值"));
    EXPECT_EQ(heard->tags.size(), 4u) << "the top-up button is the wallet's own";
}

TEST_F(ScoreOprationCellTest, TheLoginButtonReportsToItsDelegate) {
    auto cell = ScoreOprationCell::create();
    auto heard = std::make_shared<CellReports>();
    cell->delegate = heard;
    show(cell, ScoreOprationCell::rowHeight());
    ASSERT_TRUE(d.tap(ScoreOprationCell::kLoginTitle));
    EXPECT_EQ(heard->logins, 1);
}

TEST_F(ScoreOprationCellTest, WithoutADelegateNothingIsSent) {
    auto login = ScoreOprationCell::create();
    auto center = ScoreOprationCenterCell::create();
    auto heard = std::make_shared<CellReports>();
    login->delegate = heard;
    center->delegate = heard;
    auto reports = heard->reports;
    heard.reset();  // held weakly: the wallet screen went
    show(login, ScoreOprationCell::rowHeight());
    ASSERT_TRUE(d.tap(ScoreOprationCell::kLoginTitle));
    login->removeFromSuperview();
    show(center, ScoreOprationCenterCell::rowHeight());
    ASSERT_TRUE(d.tap(ScoreOprationCenterCell::kTitles[0]));
    EXPECT_EQ(*reports, 0);
}

}  // namespace
