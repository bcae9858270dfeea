// The gesture grid and the lock screen in its three modes, driven by touches.
#include "GestureFixture.h"
#include "account/CLLockMainView.h"
#include "account/LoginView.h"
#include "app/MenuViewController.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"

namespace {

class LockScreenTest : public GestureTest {
protected:
    std::vector<std::string> successes;
    int forgets = 0;

    std::shared_ptr<CLLockVC> openSet() {
        auto lock = CLLockVC::showSettingLockVCInVC(home, [this](CLLockVC&, const std::string& p) { successes.push_back(p); });
        d.pump(1);
        return lock;
    }
    std::shared_ptr<CLLockVC> openVerify() {
        auto lock = CLLockVC::showVerifyLockVCInVC(
            home, [this] { ++forgets; }, [this](CLLockVC&, const std::string& p) { successes.push_back(p); });
        d.pump(1);
        return lock;
    }
    std::shared_ptr<CLLockVC> openModify() {
        auto lock = CLLockVC::showModifyLockVCInVC(home, [this](CLLockVC&, const std::string& p) { successes.push_back(p); });
        d.pump(1);
        return lock;
    }
    // A fresh verify lock screen takes `wrongsLeft` - 1 wrong patterns and stops the grid at the
    // next: what is left of the process-wide count of wrong patterns, as the member meets it.
    void expectWrongsLeft(int wrongsLeft) {
        nav->popToRootViewController(false);
        d.pump(1);
        openVerify();
        for (int i = 1; i < wrongsLeft; ++i) {
            draw("0125");
            EXPECT_EQ(labelText(), "输入密码错误") << i;
        }
        draw("0125");
        EXPECT_EQ(labelText(), "手势密码已连续三次错误,请点击“忘记手势密码”找回或选择“其它登录方式”");
    }
};

TEST_F(LockScreenTest, DotsFillASquareOfTheGridWidthWithGapsOf36) {
    auto lock = openSet();
    auto grid = lock->lockView();
    double w = grid->bounds().size.width;
    double s = (w - 144) / 3;
    for (int i : {0, 4, 8}) {
        const auto item = dot(i);
        ASSERT_TRUE(item);
        int c = i % 3, r = i / 3;
        EXPECT_DOUBLE_EQ(item->frame().x(), (c + 1) * 36 + c * s);
        EXPECT_DOUBLE_EQ(item->frame().y(), (r + 1) * 36 + r * s);
        EXPECT_DOUBLE_EQ(item->frame().width(), s);
    }
    EXPECT_GE(grid->bounds().size.height, w);
    EXPECT_EQ(stack().back(), "CLLockVC");
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_FALSE(d.sees("忘记手势密码"));
    EXPECT_FALSE(d.sees("其它登录方式"));
}

TEST_F(LockScreenTest, TrackingTableKeepsTouchOrderAndNoDotTwice) {
    struct Case {
        const char* path;  // dots the finger goes through
        int samples;       // move samples per segment (1: a fast stroke)
        const char* pattern;
    };
    const Case cases[] = {
        {"03678", 6, "03678"},  // down the left column, along the bottom row
        {"0120", 6, "012"},     // sliding back over a selected dot adds nothing
        {"20", 6, "210"},       // a slow stroke picks up the dot it crosses
        {"20", 1, "20"},        // a fast stroke skips it
        {"4", 1, "4"},          // one dot is a whole pattern
        {"84210", 6, "84210"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        nav->popToRootViewController(false);
        auto lock = openSet();
        successes.clear();
        draw(c.path, c.samples);
        EXPECT_EQ(labelText(), "请再次输入确认密码");
        // The gesture end clears the selection.
        for (int i = 0; i < 9; ++i) { ASSERT_NE(dot(i), nullptr) << i; EXPECT_FALSE(dot(i)->selected) << i; }
        // The pattern kept is the one the same dots confirm, touched one by one.
        draw(c.pattern, 1);
        EXPECT_EQ(successes, std::vector<std::string>{c.pattern});
    }
}

TEST_F(LockScreenTest, ACancelledGestureIsCheckedAsAFirstEntry) {
    openSet();
    auto t = touchDown(dotCentre(4));
    EXPECT_EQ(labelText(), "请滑动设置新密码");
    for (int next : {8, 5, 1, 0, 3, 7, 6, 2}) touchStep(t, pf::TouchPhase::Moved, dotCentre(next));
    for (int i = 0; i < 9; ++i) { ASSERT_NE(dot(i), nullptr) << i; EXPECT_TRUE(dot(i)->selected) << i; }
    ASSERT_NE(dot(4), nullptr);
    EXPECT_EQ(dot(4)->drawColor(), pf::Color::rgb255(231, 0, 17));
    touchStep(t, pf::TouchPhase::Cancelled, dotCentre(2));
    for (int i = 0; i < 9; ++i) { ASSERT_NE(dot(i), nullptr) << i; EXPECT_FALSE(dot(i)->selected) << i; }
    // A cancelled gesture is checked too: it was the first entry, which the same dots confirm.
    EXPECT_EQ(labelText(), "请再次输入确认密码");
    draw("485103762", 1);
    EXPECT_EQ(successes, std::vector<std::string>{"485103762"});
}

TEST_F(LockScreenTest, SetModeConfirmsTheSamePatternAndStoresNothingItself) {
    auto lock = openSet();
    EXPECT_EQ(labelText(), "请滑动设置新密码");
    draw("012");
    EXPECT_EQ(labelText(), "请再次输入确认密码");
    draw("345");
    EXPECT_EQ(labelText(), "再次密码输入不一致");
    EXPECT_TRUE(labelWarns());
    ASSERT_TRUE(lock->navigationItem()->rightBarButtonItem());
    EXPECT_EQ(lock->navigationItem()->rightBarButtonItem()->title(), "重设");
    draw("012");  // the first entry stays
    EXPECT_EQ(labelText(), "密码设置成功！");
    EXPECT_EQ(successes, std::vector<std::string>{"012"});
    EXPECT_FALSE(lock->view()->userInteractionEnabled);
    // The caller stores the digest once the service has saved the pattern.
    EXPECT_EQ(keptDigest(), "");
    draw("012");
    EXPECT_EQ(successes.size(), 1u);
}

TEST_F(LockScreenTest, ResetItemStartsAFirstEntryAgain) {
    auto lock = openSet();
    draw("012");
    draw("345");
    // The navigation bar is hidden over the lock screen: the item is tapped as it stands.
    ASSERT_TRUE(lock->navigationItem()->rightBarButtonItem());
    lock->navigationItem()->rightBarButtonItem()->tap();
    d.pump(0);
    EXPECT_EQ(labelText(), "请滑动设置新密码");
    EXPECT_FALSE(labelWarns());
    EXPECT_EQ(lock->navigationItem()->rightBarButtonItem(), nullptr);
    draw("345");
    draw("345");
    EXPECT_EQ(successes, std::vector<std::string>{"345"});
}

TEST_F(LockScreenTest, VerifyAcceptsTheKeptPatternEvenInLowerCase) {
    GlobalUtils::setSecret(GlobalUtils::kGesturePwdKey, pf::toLower(StringCommon::md5("0124")));
    auto lock = openVerify();
    EXPECT_EQ(labelText(), "请滑动输入密码");
    EXPECT_TRUE(d.sees("忘记手势密码"));
    EXPECT_TRUE(d.sees("其它登录方式"));
    draw("0125");
    EXPECT_EQ(labelText(), "输入密码错误");
    EXPECT_TRUE(labelWarns());
    draw("0124");
    EXPECT_EQ(labelText(), "密码正确");
    EXPECT_EQ(successes, std::vector<std::string>{"0124"});
    EXPECT_FALSE(lock->view()->userInteractionEnabled);
    expectWrongsLeft(3);
}

TEST_F(LockScreenTest, ThreeWrongPatternsStopTheGridButNotTheButtons) {
    keepPattern("0124");
    auto lock = openVerify();
    draw("0125");
    draw("0125");
    EXPECT_EQ(labelText(), "输入密码错误");
    draw("0125");
    EXPECT_EQ(labelText(), "手势密码已连续三次错误,请点击“忘记手势密码”找回或选择“其它登录方式”");
    EXPECT_EQ(lock->label()->textAlignment(), pf::TextAlignment::Left);  // wider than the label
    // The quoted button names stand out in the warning colour.
    const auto& text = lock->label()->attributedText();
    EXPECT_EQ(text.attributesAt(3).foregroundColor, CLLockLabel::normalColor());
    EXPECT_EQ(text.attributesAt(17).foregroundColor, CLLockLabel::warnColor());
    EXPECT_EQ(text.attributesAt(25).foregroundColor, CLLockLabel::normalColor());
    EXPECT_EQ(text.attributesAt(30).foregroundColor, CLLockLabel::warnColor());

    draw("0124");  // the grid no longer listens
    EXPECT_TRUE(successes.empty());
    ASSERT_TRUE(d.tap("忘记手势密码")) << d.lastError();
    EXPECT_EQ(forgets, 1);
    EXPECT_TRUE(defaults().boolForKey(CLLockVC::kLoginForgetPwdKey));
    // The third wrong pattern started the count again.
    expectWrongsLeft(3);
}

TEST_F(LockScreenTest, OtherLoginAfterThreeWrongPatternsReturnsToTheRootMenu) {
    keepPattern("0124");
    auto menu = std::make_shared<MenuViewController>();
    nav->setViewControllers({menu, home}, false);
    d.pump(1);
    openVerify();
    for (int i = 0; i < 3; ++i) draw("0125");
    service.reply("member/login",
                  json(R"({"result":{"code":"1000","msg":""},"data":{"memberId":"M1","mobile":"13800138000"}})"));
    ASSERT_TRUE(d.tap("其它登录方式")) << d.lastError();
    d.pump(1);
    ASSERT_TRUE(d.typeInto(LoginView::kPhonePlaceholder, "13800138000")) << d.lastError();
    ASSERT_TRUE(d.typeInto(LoginView::kPwdPlaceholder, "abc123")) << d.lastError();
    ASSERT_TRUE(d.tap("登录")) << d.lastError();
    d.pump(2);
    EXPECT_EQ(service.requestCount("member/login"), 1u);
    EXPECT_EQ(stack(), (std::vector<std::string>{"MenuViewController", "KLCircleViewController"}));
    EXPECT_TRUE(successes.empty());
}

TEST_F(LockScreenTest, WrongPatternsCountAcrossLockScreensUntilOneIsRight) {
    keepPattern("0124");
    auto first = openVerify();
    draw("0125");
    draw("0125");
    nav->popViewController(false);
    d.pump(1);
    openVerify();
    draw("0125");
    EXPECT_EQ(labelText(), "手势密码已连续三次错误,请点击“忘记手势密码”找回或选择“其它登录方式”");

    // A right pattern in between starts the count again.
    nav->popViewController(false);
    d.pump(1);
    openVerify();
    draw("0125");
    draw("0125");
    draw("0124");
    EXPECT_EQ(successes, std::vector<std::string>{"0124"});
    expectWrongsLeft(3);
}

TEST_F(LockScreenTest, ModifyChecksTheOldPatternThenRefusesItAsTheNewOne) {
    keepPattern("0124");
    openModify();
    EXPECT_EQ(labelText(), "请输入旧密码");
    EXPECT_TRUE(d.sees("CLLockVC.close"));
    draw("678");
    EXPECT_EQ(labelText(), "输入密码错误");
    draw("0124");
    EXPECT_EQ(labelText(), "请滑动设置新密码");
    draw("0124");
    EXPECT_EQ(labelText(), "输入的新密码和旧密码一致");
    draw("678");  // the next gesture is a first entry again
    EXPECT_EQ(labelText(), "请再次输入确认密码");
    draw("678");
    EXPECT_EQ(labelText(), "密码设置成功！");
    EXPECT_EQ(successes, std::vector<std::string>{"678"});
    EXPECT_EQ(stack().back(), "CLLockVC");
    d.pump(0.6);  // pops itself 0.5 s later
    EXPECT_EQ(stack().back(), "BaseViewController");
}

TEST_F(LockScreenTest, ThreeWrongOldPatternsDuringAChangeOpenTheReset) {
    keepPattern("0124");
    defaults().setBool(CLLockVC::kModifyTouchPwdKey, true);
    openModify();
    draw("0125");
    draw("0125");
    draw("0125");
    EXPECT_EQ(labelText(), "三次密码错误，请重置手势密码");
    EXPECT_EQ(stack().back(), "CLLockVC");
    d.pump(0.6);
    EXPECT_EQ(stack().back(), "PCMTouchLockSetViewController");
    EXPECT_EQ(top()->title(), "重置手势密码");
}

TEST_F(LockScreenTest, CloseButtonOfModifyModePopsTheLock) {
    keepPattern("0124");
    openModify();
    ASSERT_TRUE(d.tap("CLLockVC.close")) << d.lastError();
    d.pump(1);
    EXPECT_EQ(stack().back(), "BaseViewController");
}

class LockScreenSmallScreen : public GestureTest {
protected:
    LockScreenSmallScreen() : GestureTest(smallScreen()) {}
    static Options smallScreen() {
        Options options;
        options.driver.device = pf::DeviceProfile::Screen320x480;
        options.opaqueBars = false;  // the lock hides the bar: its screen starts at the top
        return options;
    }
};

TEST_F(LockScreenSmallScreen, ButtonsTakeTouchesBeyondTheirArea) {
    int forgets = 0;
    auto lock = CLLockVC::showVerifyLockVCInVC(home, [&] { ++forgets; }, {});
    d.pump(1);
    auto main = std::static_pointer_cast<CLLockMainView>(lock->view());
    pf::Rect area = main->actionView()->convertRectTo(main->actionView()->bounds(), nullptr);
    auto forget = d.findAs<pf::Button>("忘记手势密码");
    ASSERT_TRUE(forget);
    pf::Rect button = forget->convertRectTo(forget->bounds(), nullptr);
    ASSERT_LT(button.y(), area.y());
    ASSERT_TRUE(d.tapAt({button.x() + 10, (button.y() + area.y()) / 2}));  // above the action area
    EXPECT_EQ(forgets, 1);
}

}  // namespace
