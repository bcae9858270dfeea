// The set-payment-password prompt: its buttons, its block and its hiding.
#include <gtest/gtest.h>

#include "account/SetPasswordWarnAlertView.h"
#include "platform/ui/Button.h"
#include "support/ScreenFixture.h"

namespace {

class SetPasswordWarnPrompt : public harness::ScreenTest {
protected:
    std::shared_ptr<SetPasswordWarnAlertView> prompt = SetPasswordWarnAlertView::create();

    void show(bool animated = true) {
        prompt->showInView(d.window(), animated);
        d.pump(SetPasswordWarnAlertView::kShowDuration);
    }
    bool shown() const { return prompt->superview() != nullptr; }
};

TEST_F(SetPasswordWarnPrompt, ShowsTheCardCentredOverADimmedBackground) {
    show();
    EXPECT_TRUE(d.sees(SetPasswordWarnAlertView::kTitle));
    EXPECT_TRUE(d.sees(SetPasswordWarnAlertView::kTip));
    EXPECT_EQ(prompt->frame(), d.window()->bounds());
    EXPECT_EQ(prompt->backgroundColor, pf::Color::rgba(0, 0, 0, 0.5));
    auto title = d.find(SetPasswordWarnAlertView::kTitle);
    ASSERT_TRUE(title && title->superview());
    pf::Rect card = title->superview()->frame();
    EXPECT_EQ(card.size.width, 280);
    EXPECT_EQ(card.size.height, 200);
    EXPECT_DOUBLE_EQ(card.origin.x + 140, d.window()->bounds().size.width / 2);
}

TEST_F(SetPasswordWarnPrompt, ConfirmWithoutABlockOrTheCloseButtonClosesThePrompt) {
    for (const char* button : {SetPasswordWarnAlertView::kConfirmTitle, "SetPasswordWarnAlertView.cancel"}) {
        SCOPED_TRACE(button);
        show();
        ASSERT_TRUE(d.tap(button)) << d.lastError();
        EXPECT_TRUE(shown()) << "it fades out first";
        d.pump(SetPasswordWarnAlertView::kHideDuration);
        EXPECT_FALSE(shown());
    }
}

TEST_F(SetPasswordWarnPrompt, ConfirmRunsTheBlockAndStaysUntilTheBlockHidesIt) {
    int runs = 0;
    prompt->setTapConfirmButtonHandle([&runs](SetPasswordWarnAlertView&) { ++runs; });
    show();
    ASSERT_TRUE(d.tap(SetPasswordWarnAlertView::kConfirmTitle));
    d.pump(1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(shown());
    ASSERT_TRUE(d.tap(SetPasswordWarnAlertView::kConfirmTitle));
    d.pump(1);
    EXPECT_EQ(runs, 2) << "the block stays while the prompt does";

    // A block that hides the prompt without animation: gone at once, block dropped at once.
    prompt->setTapConfirmButtonHandle([&runs](SetPasswordWarnAlertView& p) {
        ++runs;
        p.hideWithAnimated(false);
    });
    ASSERT_TRUE(d.tap(SetPasswordWarnAlertView::kConfirmTitle));
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(shown());
    // Shown again, the prompt has no block left: "去设置" only closes it.
    show();
    ASSERT_TRUE(d.tap(SetPasswordWarnAlertView::kConfirmTitle));
    d.pump(SetPasswordWarnAlertView::kHideDuration);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(shown());
}

TEST_F(SetPasswordWarnPrompt, AnimatedHideDropsTheBlockWhenThePromptLeaves) {
    int runs = 0;
    prompt->setTapConfirmButtonHandle([&runs](SetPasswordWarnAlertView&) { ++runs; });
    show(false);
    prompt->hideWithAnimated(true);
    d.pump(SetPasswordWarnAlertView::kHideDuration);
    EXPECT_FALSE(shown());
    show();
    ASSERT_TRUE(d.tap(SetPasswordWarnAlertView::kConfirmTitle));
    d.pump(SetPasswordWarnAlertView::kHideDuration);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(shown()) << "without its block \"去设置\" closes the prompt";
}

}  // namespace
