#include <functional>
#include <string>

#include "OverlayFixture.h"
#include "platform/draw/Snapshot.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchSynth.h"
#include "widgets/NoticeCommon.h"
#include "widgets/ProgressOverlay.h"
#include "support/Notices.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

namespace PCM = ProgressOverlayPCM;

// The key window is the driver's; a second window in front of it is visible but not key, so
// an overlay put on "the last window" instead of the key window shows up there.
class OverlayTest : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        front = std::make_shared<pf::Window>(pf::Rect(0, 0, 375, 667));
        front->makeKeyAndVisible();
        driver.window()->makeKeyWindow();
        panel = addView({0, 100, 375, 300});
    }

public:
    // Whether the overlay shows its spinner (a spinner shows only while it turns).
    bool spinnerShown(const std::shared_ptr<ProgressOverlay>& overlay) const {
        for (const auto& v : driver.visibleViews()) {
            auto spinner = std::dynamic_pointer_cast<pf::ActivityIndicatorView>(v);
            if (spinner && spinner->isDescendantOf(overlay.get())) return spinner->isAnimating();
        }
        return false;
    }
    // The grey of the key window at a window point, as drawn (255: white, not dimmed).
    int greyAt(pf::Point p) const {
        const pf::Bitmap drawn = pf::drawView(*driver.window(), 1);
        return int(drawn.pixel(int(p.x), int(p.y)) >> 24);
    }

    std::shared_ptr<pf::Window> front;
    std::shared_ptr<pf::View> panel;
};

struct OverlayCase {
    const char* name;
    // Shows the overlay; returns the view it is expected on.
    std::function<std::shared_ptr<pf::View>(OverlayTest&)> show;
    ProgressOverlayMode mode;
    const char* icon;  // "" for none
    const char* text;
    double hideAfter;  // < 0: stays until hidden
};

void PrintTo(const OverlayCase& c, std::ostream* os) { *os << c.name; }

std::shared_ptr<pf::View> keyWindow(OverlayTest&) { return pf::Window::keyWindow(); }

class OverlayTable : public OverlayTest, public ::testing::WithParamInterface<OverlayCase> {};

const OverlayCase kOverlayCases[] = {
    {"BusyOnKeyWindowStays", [](OverlayTest& t) { PCM::showMessagePCM("加载中..."); return keyWindow(t); },
     ProgressOverlayMode::Spinner, "", "加载中...", -1},
    {"SuccessTwoSeconds", [](OverlayTest& t) { PCM::showSuccess("密码修改成功"); return keyWindow(t); },
     ProgressOverlayMode::Icon, PCM::kSuccessIcon, "密码修改成功", 2.0},
    {"SuccessWithDuration", [](OverlayTest& t) { PCM::showSuccess("登录成功", 3); return keyWindow(t); },
     ProgressOverlayMode::Icon, PCM::kSuccessIcon, "登录成功", 3.0},
    {"ErrorTwoSeconds", [](OverlayTest& t) { PCM::showError("发送失败"); return keyWindow(t); },
     ProgressOverlayMode::Icon, PCM::kErrorIcon, "发送失败", 2.0},
    {"ErrorWithDuration", [](OverlayTest& t) { PCM::showError("密码输入错误", 4); return keyWindow(t); },
     ProgressOverlayMode::Icon, PCM::kErrorIcon, "密码输入错误", 4.0},
    {"ErrorToView",
     [](OverlayTest& t) {
         PCM::showErrorToView("验证码错误", t.panel);
         return t.panel;
     },
     ProgressOverlayMode::Icon, PCM::kErrorIcon, "验证码错误", 2.0},
    {"ErrorToNoViewUsesKeyWindow", [](OverlayTest& t) { PCM::showErrorToView("分享失败", nullptr); return keyWindow(t); },
     ProgressOverlayMode::Icon, PCM::kErrorIcon, "分享失败", 2.0},
    {"BusyTurnedIntoSuccess",
     [](OverlayTest& t) {
         PCM::showMessagePCM("图片上传中...");
         PCM::hideHUDPCMWithText("图片上传成功", true);
         return keyWindow(t);
     },
     ProgressOverlayMode::Icon, PCM::kSuccessIcon, "图片上传成功", 1.0},
    {"ResultWithoutBusyShowsAlone",
     [](OverlayTest& t) { PCM::hideHUDPCMWithText("图片上传失败", false); return keyWindow(t); },
     ProgressOverlayMode::Icon, PCM::kErrorIcon, "图片上传失败", 1.0},
    {"BusyOnView",
     [](OverlayTest& t) {
         PCM::showMessage("支付中...", t.panel);
         return t.panel;
     },
     ProgressOverlayMode::Spinner, "", "支付中...", -1},
    {"BusyOnNoViewUsesKeyWindow", [](OverlayTest& t) { PCM::showMessage("预订中...", nullptr); return keyWindow(t); },
     ProgressOverlayMode::Spinner, "", "预订中...", -1},
    {"ViewBusyTurnedIntoResult",
     [](OverlayTest& t) {
         PCM::showMessage("充值中...", t.panel);
         PCM::hideHUDForView(t.panel, "充值成功", true);
         return t.panel;
     },
     ProgressOverlayMode::Icon, PCM::kSuccessIcon, "充值成功", 1.0},
    {"TipOnView",
     [](OverlayTest& t) {
         ViewTips::showTips(t.panel, "验证码获取失败");
         return t.panel;
     },
     ProgressOverlayMode::Text, "", "验证码获取失败", 1.5},
};

TEST_P(OverlayTable, ShowsOnItsViewWithItsIconAndHidesOnTime) {
    const OverlayCase& c = GetParam();
    auto host = c.show(*this);
    driver.pump(0);

    auto overlays = subviewsOf<ProgressOverlay>(*host);
    ASSERT_EQ(overlays.size(), 1u);
    auto overlay = overlays.front();
    EXPECT_TRUE(subviewsOf<ProgressOverlay>(*front).empty()) << "not on the window in front";
    if (host != driver.window()) {
        EXPECT_TRUE(subviewsOf<ProgressOverlay>(*driver.window()).empty());
    }
    EXPECT_EQ(overlay->frame(), host->bounds());
    // What the card shows: the text, with the icon of its kind or the spinner, or alone.
    auto text = driver.findAs<pf::Label>(c.text);
    ASSERT_TRUE(text) << driver.describe();
    EXPECT_TRUE(text->isDescendantOf(overlay.get()));
    EXPECT_EQ(harness::overlayIcon(driver, overlay), *c.icon ? c.icon : "(none)");
    if (*c.icon) {
        auto icon = driver.find(c.icon);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->frame().size, (pf::Size{40, 40}));
    }
    EXPECT_EQ(spinnerShown(overlay), c.mode == ProgressOverlayMode::Spinner);
    // The card sits in the middle of the host and holds the text.
    const pf::Rect card = text->superview()->frame();
    EXPECT_DOUBLE_EQ(card.midX(), host->bounds().width() / 2);
    EXPECT_DOUBLE_EQ(card.midY(), host->bounds().height() / 2);
    EXPECT_LE(text->frame().maxX(), card.width());

    if (c.hideAfter < 0) {
        driver.pump(60);
        EXPECT_TRUE(driver.sees(c.text));
        return;
    }
    driver.pump(c.hideAfter - 0.01);
    EXPECT_TRUE(driver.sees(c.text));
    driver.pump(0.02);
    EXPECT_FALSE(driver.sees(c.text));
    driver.pump(ProgressOverlay::kFadeDuration);
    EXPECT_TRUE(subviewsOf<ProgressOverlay>(*host).empty());
}

INSTANTIATE_TEST_SUITE_P(Operations, OverlayTable, ::testing::ValuesIn(kOverlayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OverlayTest, DoubleShowWithOneHideLeavesNothing) {
    auto first = PCM::showMessagePCM("加载中...");
    auto second = PCM::showMessagePCM("预订中...");
    EXPECT_EQ(first, second);
    EXPECT_EQ(PCM::currentOverlay(), first);
    auto text = driver.find("预订中...");
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->isDescendantOf(first.get()));
    EXPECT_FALSE(driver.sees("加载中..."));
    EXPECT_EQ(driver.findAll(PCM::kOverlayId).size(), 1u);

    PCM::hideHUDPCM();
    EXPECT_EQ(PCM::currentOverlay(), nullptr);
    EXPECT_FALSE(driver.sees("预订中..."));
    driver.pump(ProgressOverlay::kFadeDuration + 0.01);
    EXPECT_TRUE(subviewsOf<ProgressOverlay>(*driver.window()).empty());

    PCM::hideHUDPCM();  // nothing shown: nothing happens
    EXPECT_TRUE(subviewsOf<ProgressOverlay>(*driver.window()).empty());
}

// A notice asked for while the same one shows is not shown again over it (the same text with
// another icon, or another text, is a notice of its own); once it has begun to go, the next one
// is shown anew.
TEST_F(OverlayTest, TheSameNoticeIsNotShownTwiceOverItself) {
    const struct {
        const char* name;
        std::function<void()> show;
        double lasts;  // seconds
    } notices[] = {
        {"error", [] { PCM::showError("红包个数不能超过100个"); }, 2.0},
        {"success", [] { PCM::showSuccess("已复制"); }, 2.0},
        {"tip", [this] { ViewTips::showTips(panel, "验证码获取失败"); }, 1.5},
        {"status tip", [] { NoticeCommon::showHudTipStr("不能超过200字"); }, 1.0},
    };
    for (const auto& n : notices) {
        SCOPED_TRACE(n.name);
        auto count = [&] {
            return subviewsOf<ProgressOverlay>(*driver.window()).size() + subviewsOf<ProgressOverlay>(*panel).size();
        };
        for (int i = 0; i < 50; ++i) n.show();
        EXPECT_EQ(count(), 1u);
        driver.pump(n.lasts - 0.01);
        n.show();
        EXPECT_EQ(count(), 1u) << "still showing";
        driver.pump(0.02);
        auto fading = subviewsOf<ProgressOverlay>(*driver.window());
        n.show();
        EXPECT_EQ(count(), 1u) << "a new one, the first gone at once while it faded";
        EXPECT_TRUE(fading.empty() || fading[0]->superview() == nullptr);
        driver.pump(10);
        EXPECT_EQ(count(), 0u);
    }
}

// One notice at a time: a notice of another text or icon replaces the one showing, wherever each
// shows (the key window, a view, a tip), and a busy overlay turned into its result replaces it
// too; the busy overlay itself is no notice and stays.
TEST_F(OverlayTest, ANoticeReplacesTheOneShowing) {
    auto busy = PCM::showMessage("加载中...", panel);
    const struct {
        const char* name;
        std::function<void()> show;
        const char* text;
    } notices[] = {
        {"error", [] { PCM::showError("已复制"); }, "已复制"},
        {"success, the same text", [] { PCM::showSuccess("已复制"); }, "已复制"},
        {"error on a view", [this] { PCM::showErrorToView("发送失败", panel); }, "发送失败"},
        {"tip", [this] { ViewTips::showTips(panel, "验证码获取失败"); }, "验证码获取失败"},
        {"status tip", [] { NoticeCommon::showHudTipStr("不能超过200字"); }, "不能超过200字"},
        {"error again", [] { PCM::showError("发送失败", 5); }, "发送失败"},
        {"a busy overlay's result", [] { PCM::hideHUDPCMWithText("支付成功", true); }, "支付成功"},
    };
    for (const auto& n : notices) {
        SCOPED_TRACE(n.name);
        if (std::string(n.name) == "a busy overlay's result") PCM::showMessagePCM("支付中...");
        n.show();
        EXPECT_EQ(harness::noticesShown(driver), std::vector<std::string>{n.text}) << driver.describe();
        EXPECT_EQ(busy->superview(), panel) << "the busy overlay stays";
        driver.pump(0.5);
    }
}

TEST_F(OverlayTest, NoticesLeaveTheBusyOverlayAndHideOnlyFindsIt) {
    auto busy = PCM::showMessagePCM("加载中...");
    PCM::showSuccess("保存成功");
    EXPECT_EQ(PCM::currentOverlay(), busy) << "a notice is not the busy overlay";

    // Hiding takes the busy overlay even though the notice is in front of it.
    PCM::hideHUDPCM();
    EXPECT_FALSE(driver.sees("加载中..."));
    EXPECT_TRUE(driver.sees("保存成功"));

    // A new busy overlay is a new one, not the one on its way out.
    auto again = PCM::showMessagePCM("支付中...");
    EXPECT_NE(again, busy);
    driver.pump(ProgressOverlay::kFadeDuration + 0.01);
    EXPECT_TRUE(driver.sees("支付中..."));
    EXPECT_EQ(busy->superview(), nullptr);
}

TEST_F(OverlayTest, BusyOverlayTakesTouchesNoticesDoNot) {
    auto button = std::make_shared<pf::Button>(pf::Rect(100, 100, 100, 40));
    button->setTitle("提交", pf::ControlState::Normal);
    int taps = 0;
    button->addAction([&taps](pf::Control&) { ++taps; }, pf::ControlEvents::TouchUpInside);
    panel->addSubview(button);
    const pf::Point centre{150, 220};  // the button's centre in window coordinates

    const pf::Point outsideTheCard{20, 120};
    ASSERT_EQ(greyAt(outsideTheCard), 255);
    PCM::showMessagePCM("加载中...");
    EXPECT_LT(greyAt(outsideTheCard), 200) << "the busy overlay dims what lies under it";
    pf::TouchSynth::tap(driver.window(), centre);
    EXPECT_EQ(taps, 0);

    PCM::hideHUDPCM();  // fading out: touches pass at once
    pf::TouchSynth::tap(driver.window(), centre);
    EXPECT_EQ(taps, 1);

    PCM::showError("发送失败");
    EXPECT_EQ(greyAt(outsideTheCard), 255) << "a notice dims nothing";
    pf::TouchSynth::tap(driver.window(), centre);
    EXPECT_EQ(taps, 2);
}

TEST_F(OverlayTest, OverlayUsedDirectlySwitchesModeAndHidesAfterDelay) {
    auto overlay = ProgressOverlay::showAddedTo(panel, true);
    overlay->setLabelText("正在加载...");
    EXPECT_EQ(ProgressOverlay::overlayForView(*panel), overlay);
    EXPECT_TRUE(spinnerShown(overlay));

    overlay->setMode(ProgressOverlayMode::Text);
    overlay->setLabelText("请求失败，请检查网络");
    EXPECT_FALSE(spinnerShown(overlay));
    EXPECT_TRUE(driver.sees("请求失败，请检查网络"));

    int done = 0;
    overlay->completionBlock = [&done] { ++done; };
    overlay->hide(true, 1.0);
    overlay->hide(true, 3.0);  // the later request replaces the earlier one
    EXPECT_EQ(ProgressOverlay::overlayForView(*panel), nullptr);
    driver.pump(2.0);
    EXPECT_TRUE(driver.sees("请求失败，请检查网络"));
    driver.pump(1.01);
    EXPECT_FALSE(driver.sees("请求失败，请检查网络"));
    EXPECT_EQ(overlay->superview(), panel) << "still fading out";
    driver.pump(ProgressOverlay::kFadeDuration);
    EXPECT_EQ(overlay->superview(), nullptr);
    EXPECT_EQ(done, 1);
}

TEST_F(OverlayTest, ShowCancelsScheduledHideAndHideWithoutAnimationIsImmediate) {
    auto overlay = ProgressOverlay::showAddedTo(panel, false);
    overlay->setLabelText("处理中");
    overlay->hide(true, 1.0);
    overlay->show(true);
    driver.pump(5);
    EXPECT_TRUE(driver.sees("处理中"));

    overlay->hide(false);
    EXPECT_EQ(overlay->superview(), nullptr);
}

TEST_F(OverlayTest, LongTextWrapsInsideTheCard) {
    const std::string text = "网络连接异常，请稍后再试，或者检查您的网络设置是否正确";
    PCM::showError(text);
    auto shown = driver.findAs<pf::Label>(text);
    ASSERT_TRUE(shown);
    const pf::Rect card = shown->superview()->frame();
    const pf::Rect label = shown->frame();
    EXPECT_LE(card.width(), 375 - 40);
    EXPECT_GT(label.height(), shown->font().size * 1.2) << "more than one line";
    EXPECT_LE(label.maxY() + 20, card.height());
    EXPECT_GE(label.minX(), 20);
}

}  // namespace
