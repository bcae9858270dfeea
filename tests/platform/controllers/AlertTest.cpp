#include <functional>
#include <type_traits>

#include "ControllerFixture.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/AlertController.h"
#include "platform/controllers/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace pf::testing {
namespace {

class RecordingAlertDelegate : public AlertViewDelegate, public ActionSheetDelegate {
public:
    void clickedButtonAtIndex(AlertView& a, long i) override { record("clicked(" + std::to_string(i) + ")"); }
    void willDismissWithButtonIndex(AlertView& a, long i) override { record("willDismiss(" + std::to_string(i) + ")"); }
    void didDismissWithButtonIndex(AlertView& a, long i) override { record("didDismiss(" + std::to_string(i) + ")"); }
    void clickedButtonAtIndex(ActionSheet& s, long i) override { record("sheet(" + std::to_string(i) + ")"); }
};

class AlertTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        screen = std::make_shared<RecordingScreen>("S");
        showRoot(screen);
        takeLog();
    }
    std::shared_ptr<RecordingScreen> screen;
    std::shared_ptr<RecordingAlertDelegate> delegate = std::make_shared<RecordingAlertDelegate>();
};

TEST_F(AlertTest, PressedButtonReachesDelegateAndTheAlertWindowGoesAway) {
    struct Case {
        std::string cancel;
        std::vector<std::string> others;
        std::string press;
        long index;
    } cases[] = {
        {"取消", {"确定"}, "确定", 1},
        {"取消", {"确定"}, "取消", 0},
        {"", {"确认"}, "确认", 0},
        {"取消", {"拍照", "相册"}, "相册", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        auto alert = AlertView::create("提示", "你的账号在另一台移动设备上登录", delegate, c.cancel, c.others);
        alert->tag = 8000;
        std::weak_ptr<AlertView> weak = alert;
        alert->show();
        alert.reset();  // a shown alert keeps itself alive

        ASSERT_EQ(AlertView::visibleAlerts().size(), 1u);
        auto shown = AlertView::visibleAlerts()[0];
        EXPECT_EQ(shown->tag, 8000);
        auto key = Window::keyWindow();
        ASSERT_TRUE(key);
        EXPECT_NE(key, window);
        EXPECT_EQ(key->windowLevel, 2000);
        EXPECT_EQ(Window::windows().back(), key);
        EXPECT_TRUE(findByText(key, "提示", "Label"));
        EXPECT_TRUE(findByText(key, "你的账号在另一台移动设备上登录", "Label"));
        ASSERT_EQ(ShownAlert::front(), shown);

        // A tap on the button as the user would give it.
        auto button = std::dynamic_pointer_cast<Button>(findByText(shown->contentView(), c.press, "Button"));
        ASSERT_TRUE(button);
        shown.reset();
        key.reset();
        button->sendActionsForControlEvents(ControlEvents::TouchUpInside);
        std::string i = std::to_string(c.index);
        EXPECT_EQ(takeLog(), "clicked(" + i + ") willDismiss(" + i + ")");
        EXPECT_EQ(Window::keyWindow(), window);
        EXPECT_TRUE(AlertView::visibleAlerts().empty());
        EXPECT_TRUE(ShownAlert::visible().empty());
        RunLoop::main().pump(AlertView::kDismissDuration);
        EXPECT_EQ(takeLog(), "didDismiss(" + i + ")");
        button.reset();
        RunLoop::main().settle();
        EXPECT_TRUE(weak.expired());
        EXPECT_EQ(Window::windows().size(), 1u);
    }
}

TEST_F(AlertTest, BlockCallbackAndTextFieldsByStyle) {
    struct Case {
        AlertViewStyle style;
        int fields;
    } cases[] = {{AlertViewStyle::Default, 0},
                 {AlertViewStyle::PlainTextInput, 1},
                 {AlertViewStyle::SecureTextInput, 1},
                 {AlertViewStyle::LoginAndPasswordInput, 2}};
    for (const auto& c : cases) {
        auto alert = AlertView::create("", "请输入支付密码", {}, "取消", {"确定"});
        alert->alertViewStyle = c.style;
        long clicked = -1;
        std::string typed;
        alert->onClick = [&](AlertView& a, long i) {
            clicked = i;
            if (auto f = a.textFieldAtIndex(0)) typed = f->text();
        };
        alert->show();
        EXPECT_EQ(bool(alert->textFieldAtIndex(0)), c.fields >= 1);
        EXPECT_EQ(bool(alert->textFieldAtIndex(1)), c.fields == 2);
        EXPECT_FALSE(alert->textFieldAtIndex(2));
        if (c.fields == 2) {
            EXPECT_TRUE(alert->textFieldAtIndex(1)->isSecureTextEntry());
        }
        if (c.style == AlertViewStyle::SecureTextInput) {
            EXPECT_TRUE(alert->textFieldAtIndex(0)->isSecureTextEntry());
        }
        if (c.fields > 0) {
            EXPECT_TRUE(alert->textFieldAtIndex(0)->isFirstResponder());
            alert->textFieldAtIndex(0)->typeText("123456");
        }
        EXPECT_TRUE(alert->pressButton("确定"));
        EXPECT_FALSE(alert->pressButton("确定"));  // already gone
        EXPECT_EQ(clicked, 1);
        EXPECT_EQ(typed, c.fields > 0 ? "123456" : "");
        EXPECT_EQ(Responder::currentFirstResponder(), nullptr);
    }
}

TEST_F(AlertTest, ActionSheetIndexesAndCancelPlacement) {
    // Created with titles: destructive first, others, cancel last.
    auto sheet = ActionSheet::create("请选择证件类型", delegate, "取消", "删除", {"身份证", "护照"});
    EXPECT_EQ(sheet->destructiveButtonIndex, 0);
    EXPECT_EQ(sheet->cancelButtonIndex, 3);
    EXPECT_EQ(sheet->firstOtherButtonIndex(), 1);
    sheet->showInView(screen->view());
    EXPECT_EQ(Window::keyWindow()->windowLevel, 2000);
    EXPECT_TRUE(findByText(sheet->contentView(), "请选择证件类型", "Label"));
    ASSERT_TRUE(ShownAlert::front());
    EXPECT_EQ(ShownAlert::front()->alertKind(), AlertKind::ActionSheet);
    // The cancel button sits at the bottom of the sheet.
    auto cancel = findByText(sheet->contentView(), "取消", "Button");
    auto passport = findByText(sheet->contentView(), "护照", "Button");
    ASSERT_TRUE(cancel && passport);
    EXPECT_GT(cancel->frame().y(), passport->frame().y());
    EXPECT_TRUE(ShownAlert::front()->pressButton("护照"));
    EXPECT_EQ(takeLog(), "sheet(2)");
    EXPECT_EQ(Window::keyWindow(), window);

    // Built with addButtonWithTitle, the cancel entry first (index 0), with a block.
    auto built = ActionSheet::create("", {}, "", "");
    built->cancelButtonIndex = built->addButtonWithTitle("取消");
    built->addButtonWithTitle("举报");
    long got = -1;
    built->onClick = [&](ActionSheet&, long i) { got = i; };
    built->show();
    EXPECT_TRUE(built->pressButton("举报"));
    EXPECT_EQ(got, 1);
}

TEST_F(AlertTest, AlertControllerRunsTheHandlerAfterItsDismissal) {
    auto alert = AlertController::create("确定要退出登录么?", "", AlertControllerStyle::Alert);
    alert->addAction(AlertAction::create("取消", AlertActionStyle::Cancel));
    alert->addAction(AlertAction::create("确定", AlertActionStyle::Default, [](AlertAction& a) {
        record("handler(" + a.title() + ")");
    }));
    alert->addTextField([](TextField& f) { f.setPlaceholder("备注"); });
    screen->presentViewController(alert, true);
    EXPECT_EQ(takeLog(), "");  // the presenter stays on screen: no callbacks
    ASSERT_EQ(ShownAlert::front(), std::static_pointer_cast<ShownAlert>(alert));
    EXPECT_EQ(alert->buttonTitles(), (std::vector<std::string>{"取消", "确定"}));
    EXPECT_TRUE(findByText(alert->view(), "确定要退出登录么?", "Label"));
    EXPECT_TRUE(findByText(alert->view(), "确定", "Button"));
    EXPECT_EQ(alert->textFields().size(), 1u);
    RunLoop::main().pump(1);

    EXPECT_TRUE(ShownAlert::front()->pressButton("确定"));
    EXPECT_TRUE(ShownAlert::visible().empty());
    EXPECT_EQ(takeLog(), "");  // not before the dismissal has ended
    RunLoop::main().pump(ViewController::kTransitionDuration);
    EXPECT_EQ(takeLog(), "handler(确定)");
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    EXPECT_EQ(window->subviews().size(), 1u);
    std::weak_ptr<AlertController> weak = alert;
    alert.reset();
    EXPECT_TRUE(weak.expired());
}

// Counts the alerts and sheets about to be presented.
class PresentationCounter : public AlertViewDelegate, public ActionSheetDelegate {
public:
    void willPresentAlertView(AlertView&) override { ++presented; }
    void willPresentActionSheet(ActionSheet&) override { ++presented; }
    int presented = 0;
};

// An alert or sheet asked for while one of its kind with the same title, message and buttons is
// on screen is not shown over it (no window, no presentation call), so one press leaves nothing
// behind; one that differs in any of these is shown; once the first has gone, the same one shows.
TEST_F(AlertTest, TheSameAlertIsNotShownOverItself) {
    const std::string kTooMany = "你输入的积分超过了可用积分,请重新输入";
    auto counter = std::make_shared<PresentationCounter>();
    auto alert = [&](const std::string& title, const std::string& message, const std::string& cancel,
                     const std::vector<std::string>& others = {}) {
        return [=] { AlertView::create(title, message, counter, cancel, others)->show(); };
    };
    auto sheet = [&](const std::string& title, const std::vector<std::string>& others) {
        return [=] { ActionSheet::create(title, counter, "取消", "", others)->show(); };
    };
    const struct {
        const char* name;
        std::function<void()> first, then;
        int shown;  // on screen after the first and five of the then
    } cases[] = {
        {"the same alert", alert("提示", kTooMany, "确定"), alert("提示", kTooMany, "确定"), 1},
        {"the same buttons given otherwise", alert("提示", kTooMany, "确定"), alert("提示", kTooMany, "", {"确定"}), 1},
        {"another title", alert("提示", kTooMany, "确定"), alert("警告", kTooMany, "确定"), 2},
        {"another message", alert("提示", kTooMany, "确定"), alert("提示", "请输入6位当前密码", "确定"), 2},
        {"another button", alert("提示", kTooMany, "确定"), alert("提示", kTooMany, "确认"), 2},
        {"one button more", alert("提示", kTooMany, "确定"), alert("提示", kTooMany, "确定", {"去充值"}), 2},
        {"no title, the same message", alert("", "网络连接异常", "确定"), alert("", "网络连接异常", "确定"), 1},
        {"the same sheet", sheet("请选择证件类型", {"身份证", "护照"}), sheet("请选择证件类型", {"身份证", "护照"}), 1},
        {"another sheet", sheet("请选择证件类型", {"身份证", "护照"}), sheet("请选择证件类型", {"身份证"}), 2},
        {"a sheet with an alert's texts", alert("请选择证件类型", "", "", {"身份证", "护照", "取消"}),
         sheet("请选择证件类型", {"身份证", "护照"}), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        counter->presented = 0;
        c.first();
        for (int i = 0; i < 5; ++i) c.then();
        EXPECT_EQ(ShownAlert::visible().size(), size_t(c.shown));
        EXPECT_EQ(counter->presented, c.shown);
        EXPECT_EQ(Window::windows().size(), size_t(1 + c.shown)) << "one window an alert";
        for (int i = 0; i < c.shown; ++i) {
            ASSERT_TRUE(ShownAlert::front());
            EXPECT_TRUE(ShownAlert::front()->pressButton(ShownAlert::front()->buttonTitles().back()));
        }
        EXPECT_TRUE(ShownAlert::visible().empty()) << "one press an alert shown";
        EXPECT_EQ(Window::keyWindow(), window);

        c.then();
        EXPECT_EQ(ShownAlert::visible().size(), 1u) << "shown again once the first has gone";
        ASSERT_TRUE(ShownAlert::front());
        EXPECT_TRUE(ShownAlert::front()->pressButton(ShownAlert::front()->buttonTitles().back()));
        for (auto& left : ShownAlert::visible()) left->pressButton(left->buttonTitles().back());
        RunLoop::main().pump(AlertView::kDismissDuration);
        RunLoop::main().settle();
    }
}

// An alert's or sheet's blocks as "<who>(<index>)" (with what its first field holds, when it has
// one) and "<who> gone(<index>)".
template <class T>
std::shared_ptr<T> listened(std::shared_ptr<T> alert, const std::string& who) {
    alert->onClick = [who](T& a, long i) {
        std::string typed;
        if constexpr (std::is_same_v<T, AlertView>) {
            if (auto field = a.textFieldAtIndex(0)) typed = "," + field->text();
        }
        record(who + "(" + std::to_string(i) + typed + ")");
    };
    alert->onDismiss = [who](T&, long i) { record(who + " gone(" + std::to_string(i) + ")"); };
    return alert;
}

// Two flows ask for the same alert or sheet: one shows, the other waits on it and is answered with
// it, so both go on. A tap is a tap on the same button of each (what was typed in the shown one's
// field is in the other's), a dismissal dismisses each; each hears it once, nothing stays behind,
// and the same alert shows again afterwards.
TEST_F(AlertTest, AnAlertAskedForWhileTheSameShowsIsAnsweredWithIt) {
    const std::string kAsk = "请先输入账号13800138000的登录密码";
    const auto alertOf = [&](const std::string& who, AlertViewStyle style) {
        return [=, this]() -> std::shared_ptr<ShownAlert> {
            auto alert = listened(AlertView::create("提示", kAsk, delegate, "取消", {"确定"}), who);
            alert->alertViewStyle = style;
            alert->show();
            return alert;
        };
    };
    const auto sheetOf = [&](const std::string& who) {
        return [=, this]() -> std::shared_ptr<ShownAlert> {
            auto sheet = listened(ActionSheet::create("", delegate, "取消", "", {"从相册里选择照片", "现在就拍一张"}), who);
            sheet->show();
            return sheet;
        };
    };
    const struct {
        const char* name;
        std::function<std::shared_ptr<ShownAlert>()> first, second;
        bool tap;  // else dismissed without a tap
        const char* typed;
        const char* heard;  // as the tap or dismissal happens
        const char* gone;   // once the dismissal is over
    } cases[] = {
        {"alert tapped", alertOf("A", AlertViewStyle::Default), alertOf("B", AlertViewStyle::Default), true, "",
         "clicked(1) A(1) willDismiss(1) clicked(1) B(1) willDismiss(1)",
         "didDismiss(1) A gone(1) didDismiss(1) B gone(1)"},
        {"alert with a field", alertOf("A", AlertViewStyle::SecureTextInput),
         alertOf("B", AlertViewStyle::SecureTextInput), true, "123456",
         "clicked(1) A(1,123456) willDismiss(1) clicked(1) B(1,123456) willDismiss(1)",
         "didDismiss(1) A gone(1) didDismiss(1) B gone(1)"},
        {"alert dismissed", alertOf("A", AlertViewStyle::Default), alertOf("B", AlertViewStyle::Default), false, "",
         "willDismiss(1) willDismiss(1)", "didDismiss(1) A gone(1) didDismiss(1) B gone(1)"},
        {"sheet tapped", sheetOf("A"), sheetOf("B"), true, "", "sheet(1) A(1) sheet(1) B(1)", "A gone(1) B gone(1)"},
        {"sheet dismissed", sheetOf("A"), sheetOf("B"), false, "", "", "A gone(1) B gone(1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto shown = c.first();
        std::weak_ptr<ShownAlert> waiting = c.second();
        EXPECT_EQ(ShownAlert::visible(), std::vector<std::shared_ptr<ShownAlert>>{shown});
        EXPECT_EQ(Window::windows().size(), 2u);
        EXPECT_FALSE(waiting.expired()) << "kept until answered";
        EXPECT_EQ(takeLog(), "");
        if (*c.typed) {
            auto field = std::dynamic_pointer_cast<AlertView>(shown)->textFieldAtIndex(0);
            ASSERT_TRUE(field);
            field->typeText(c.typed);
        }
        if (c.tap) {
            EXPECT_TRUE(shown->pressButton(shown->buttonTitles()[1]));
        } else if (auto alert = std::dynamic_pointer_cast<AlertView>(shown)) {
            alert->dismiss(1, true);
        } else {
            std::dynamic_pointer_cast<ActionSheet>(shown)->dismiss(1, true);
        }
        EXPECT_EQ(takeLog(), c.heard);
        EXPECT_TRUE(ShownAlert::visible().empty());
        EXPECT_EQ(Window::windows().size(), 1u);
        RunLoop::main().pump(AlertView::kDismissDuration);
        EXPECT_EQ(takeLog(), c.gone);
        RunLoop::main().pump(1);
        EXPECT_EQ(takeLog(), "") << "each hears it once";
        shown.reset();
        RunLoop::main().settle();
        EXPECT_TRUE(waiting.expired());

        shown = c.second();
        EXPECT_EQ(ShownAlert::visible(), std::vector<std::shared_ptr<ShownAlert>>{shown}) << "shown again once answered";
        EXPECT_TRUE(shown->pressButton(shown->buttonTitles()[0]));
        RunLoop::main().pump(1);
        takeLog();
    }
}

TEST_F(AlertTest, ResetDropsShownAlerts) {
    std::weak_ptr<AlertView> weak;
    {
        auto alert = AlertView::create("提示", "网络连接链接异常，请检查网络设置", {}, "确定");
        weak = alert;
        alert->show();
    }
    EXPECT_FALSE(weak.expired());
    resetAll();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(ShownAlert::visible().empty());
}

}  // namespace
}  // namespace pf::testing
