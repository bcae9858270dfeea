// The forms at every screen size: each row says what it holds, and its unit is drawn whole in the
// bold font of the active unit; the keyboard is the form's bottom inset while it is up.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/draw/Snapshot.h"
#include "platform/ui/Keyboard.h"
#include "redenvelope/NormalRedEnvelopeViewController.h"
#include "redenvelope/RiskyRedEnvelopeViewController.h"
#include "support/TextFit.h"
#include "tests/redenvelope/RedEnvelopeFixture.h"

namespace redenvelopetest {
namespace {

using Case = std::tuple<pf::DeviceProfile, bool>;  // the screen, the lucky form

pf::ScreenDriver::Options onScreen(pf::DeviceProfile device) {
    pf::ScreenDriver::Options options;
    options.device = device;
    return options;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    static const char* const kNames[] = {"320x480", "320x568", "375x667", "414x736"};
    return std::string(std::get<1>(info.param) ? "lucky_" : "normal_") + kNames[int(std::get<0>(info.param))];
}

class FormRows : public RedEnvelopeTest, public ::testing::WithParamInterface<Case> {
protected:
    FormRows() : RedEnvelopeTest(onScreen(std::get<0>(GetParam()))) {}
    bool lucky() const { return std::get<1>(GetParam()); }
};

TEST_P(FormRows, EachRowShowsItsCaptionAndItsWholeUnitWhicheverUnitIsActive) {
    scriptForm();
    if (lucky()) {
        open<RiskyRedEnvelopeViewController>();
    } else {
        open<NormalRedEnvelopeViewController>();
    }
    const std::string yuanCaption = lucky() ? "总金额" : "单个金额";
    const std::string pointsCaption = lucky() ? "总积分" : "单个积分";
    ASSERT_TRUE(type(Form::kCountId, "5"));
    for (const auto& [field, typed, active, other] :
         {std::tuple{Form::kScoreId, "2500", pointsCaption, yuanCaption},
          std::tuple{Form::kYuanId, "20", yuanCaption, pointsCaption}}) {
        SCOPED_TRACE(active);
        ASSERT_TRUE(type(field, typed));
        d.pump(0);
        for (const auto& caption : {active, other}) {
            auto label = d.findAs<pf::Label>(caption);
            ASSERT_TRUE(label) << d.describe();
            EXPECT_GT(label->textColor().a, 0.5) << caption << " is drawn";
            EXPECT_TRUE(harness::showsWhole(label)) << caption;
        }
        for (const char* unit : {"积分", "元", "个"}) EXPECT_TRUE(harness::showsWhole(d, unit)) << unit;
        const pf::Bitmap picture = pf::drawScreen();
        EXPECT_TRUE(picture.cutAmounts.empty()) << picture.cutAmounts.front();
    }
}

// The keyboard with its "完成" bar (216 points and 44; 253 and 44 on the 414-point screen) covers the
// foot of the form, the send button among it on the larger screens (on the 736-point one all but two
// points of its title). While it is up the form takes it as its bottom inset: no text lies cut under
// the bar, and a drag brings the button clear of it. The inset goes with the keyboard, the form back
// at its start.
TEST_P(FormRows, WhileUpTheKeyboardIsTheFormsBottomInset) {
    const pf::DeviceProfile screen = std::get<0>(GetParam());
    const double height = screen == pf::DeviceProfile::Screen320x480 ? 480 : screen == pf::DeviceProfile::Screen375x667 ? 667 : 736;
    const double covered = screen == pf::DeviceProfile::Screen414x736 ? 297 : 260;
    scriptForm();
    if (lucky()) {
        open<RiskyRedEnvelopeViewController>();
    } else {
        open<NormalRedEnvelopeViewController>();
    }
    ASSERT_TRUE(type(Form::kCountId, "5"));
    ASSERT_TRUE(type(Form::kYuanId, "20"));
    d.pump(0.5);
    auto form = d.findAs<pf::ScrollView>("redEnvelopeForm");
    auto button = d.find(Form::kSendId);
    ASSERT_TRUE(form && button) << d.describe();
    EXPECT_EQ(form->contentInset().bottom, covered);
    const pf::Bitmap picture = pf::drawScreen();
    EXPECT_TRUE(picture.coveredTexts.empty()) << picture.coveredTexts.front();

    ASSERT_TRUE(d.dragList(0, -300, Form::kSendId)) << d.lastError();
    const pf::Rect shown = button->convertRectTo(button->bounds(), nullptr);
    EXPECT_LE(shown.maxY(), height - covered) << "the button scrolls clear of the bar";
    EXPECT_GE(shown.minY(), 64) << "and stays below the top bar";
    EXPECT_EQ(d.coverOf(button), nullptr) << d.describe();

    ASSERT_TRUE(d.tap("完成")) << d.lastError();
    d.pump(0.5);
    EXPECT_FALSE(pf::Keyboard::shared().isVisible());
    EXPECT_EQ(form->contentInset().bottom, 0);
    EXPECT_EQ(form->contentOffset(), pf::Point(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Screens, FormRows,
                         ::testing::Combine(::testing::Values(pf::DeviceProfile::Screen320x480,
                                                              pf::DeviceProfile::Screen375x667,
                                                              pf::DeviceProfile::Screen414x736),
                                            ::testing::Bool()),
                         caseName);

}  // namespace
}  // namespace redenvelopetest
