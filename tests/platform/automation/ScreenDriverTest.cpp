// The driver used as a person would: a small throw-away screen with a field, a button, an
// alert and a countdown.
#include <gtest/gtest.h>

#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/controllers/ViewController.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Timer.h"
#include "platform/lists/PickerView.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Window.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/automation/ScreenDriver.h"
#include "platform/draw/Snapshot.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/PanGestureRecognizer.h"
#include "platform/ui/TextView.h"

namespace {

class GreetingScreen : public pf::ViewController {
public:
    void viewDidLoad() override {
        setTitle("问候");
        view()->backgroundColor = pf::Color::white();
        name_ = std::make_shared<pf::TextField>(pf::Rect(20, 80, 335, 40));
        name_->setPlaceholder("请输入姓名");
        view()->addSubview(name_);

        auto submit = std::make_shared<pf::Button>(pf::Rect(20, 140, 335, 44));
        submit->setTitle("提交", pf::ControlState::Normal);
        std::weak_ptr<GreetingScreen> weak = std::static_pointer_cast<GreetingScreen>(shared_from_this());
        submit->addAction([weak](pf::Control&) { if (auto s = weak.lock()) s->submit(); },
                          pf::ControlEvents::TouchUpInside);
        view()->addSubview(submit);

        result_ = std::make_shared<pf::Label>(pf::Rect(20, 200, 335, 30));
        view()->addSubview(result_);
    }

    void submit() {
        std::string name = name_->text();
        auto alert = pf::AlertView::create("提示", "你好，" + name, {}, "取消", {"确定"});
        std::weak_ptr<GreetingScreen> weak = std::static_pointer_cast<GreetingScreen>(shared_from_this());
        alert->onClick = [weak, name](pf::AlertView&, long index) {
            auto s = weak.lock();
            if (!s || index != 1) return;
            s->left_ = 3;
            s->result_->setText("3秒后完成");
            s->timer_ = pf::Timer::scheduled(1.0, true, s, &GreetingScreen::tick);
            s->name_->resignFirstResponder();
            s->finalText_ = "完成：" + name;
        };
        alert->show();
    }

    void tick(pf::Timer& t) {
        if (--left_ > 0) {
            result_->setText(std::to_string(left_) + "秒后完成");
            return;
        }
        t.invalidate();
        result_->setText(finalText_);
    }

    ~GreetingScreen() override {
        if (timer_) timer_->invalidate();
    }

private:
    std::shared_ptr<pf::TextField> name_;
    std::shared_ptr<pf::Label> result_;
    std::shared_ptr<pf::Timer> timer_;
    std::string finalText_;
    int left_ = 0;
};

TEST(Driver, DrivesAScreenAsAPersonWould) {
    pf::ScreenDriver d;
    d.showScreen(std::make_shared<GreetingScreen>());
    EXPECT_TRUE(d.sees("问候")) << d.describe();

    ASSERT_TRUE(d.typeInto("请输入姓名", "张三")) << d.lastError();
    EXPECT_TRUE(d.sees("张三"));
    ASSERT_TRUE(d.tap("提交")) << d.lastError();
    ASSERT_TRUE(d.sees("你好，张三")) << d.describe();

    ASSERT_TRUE(d.pressAlertButton("确定")) << d.lastError();
    d.pump(0.3);
    EXPECT_FALSE(d.sees("你好，张三"));
    EXPECT_TRUE(d.sees("3秒后完成"));
    d.pump(1);
    EXPECT_TRUE(d.sees("2秒后完成"));
    d.pump(2);
    EXPECT_TRUE(d.sees("完成：张三")) << d.describe();
}

TEST(Driver, ReportsWhatItCannotDo) {
    pf::ScreenDriver d;
    d.showScreen(std::make_shared<GreetingScreen>());
    EXPECT_FALSE(d.tap("不存在的按钮"));
    EXPECT_NE(d.lastError().find("不存在的按钮"), std::string::npos);
    EXPECT_FALSE(d.typeInto("提交", "x"));  // a button is not a field
    EXPECT_FALSE(d.pressAlertButton("确定"));  // no alert is shown
    EXPECT_FALSE(d.type("abc"));             // nothing has the focus
}

TEST(Driver, DescribesTheVisibleScreen) {
    pf::ScreenDriver d;
    d.showScreen(std::make_shared<GreetingScreen>());
    std::string s = d.describe();
    EXPECT_NE(s.find("Button"), std::string::npos) << s;
    EXPECT_NE(s.find("\"提交\""), std::string::npos) << s;
    EXPECT_NE(s.find("placeholder=\"请输入姓名\""), std::string::npos) << s;
}

// A sheet over the screen: a dimmed button labelled as a close control, holding a card.
std::shared_ptr<pf::Button> sheetOver(const std::shared_ptr<pf::View>& parent) {
    auto dim = std::make_shared<pf::Button>(parent->bounds());
    dim->backgroundColor = pf::Color::rgba(0, 0, 0, 0.4);
    dim->accessibilityLabel = pf::ScreenDriver::kCloseLabel;
    dim->addAction([](pf::Control& c) { c.removeFromSuperview(); }, pf::ControlEvents::TouchUpInside);
    auto card = std::make_shared<pf::View>(pf::Rect(40, 100, 295, 300));
    card->backgroundColor = pf::Color::white();
    card->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([](pf::GestureRecognizer&) {}));
    dim->addSubview(card);
    parent->addSubview(dim);
    return dim;
}

TEST(Driver, TapsLandWhereATouchWouldAndBackTakesTheWayOut) {
    pf::ScreenDriver d;
    auto screen = std::make_shared<GreetingScreen>();
    d.showScreen(screen);
    ASSERT_TRUE(d.typeInto("请输入姓名", "李四"));
    ASSERT_TRUE(d.clear("请输入姓名")) << d.lastError();
    EXPECT_FALSE(d.sees("李四"));

    auto dim = sheetOver(d.window());
    d.pump(0);
    EXPECT_FALSE(d.tap("提交"));
    EXPECT_NE(d.lastError().find("\"提交\" is covered by Button \"关闭\""), std::string::npos) << d.lastError();
    EXPECT_NE(d.describe().find("\"提交\" tappable covered by Button \"关闭\""), std::string::npos) << d.describe();
    // A point tap lands on whatever is there, and says so.
    ASSERT_TRUE(d.tapAt({187, 250}));
    EXPECT_EQ(d.lastTappedName().rfind("View [40,100 295x300]", 0), 0u) << d.lastTappedName();
    EXPECT_TRUE(dim->superview()) << "the card kept the touch";
    // Back taps the dimmed margin, not the card.
    ASSERT_TRUE(d.back()) << d.lastError();
    EXPECT_FALSE(dim->superview());
    ASSERT_TRUE(d.tap("提交")) << d.lastError();
    ASSERT_TRUE(d.pressAlertButton("取消"));
    d.pump(1);

    // A pushed screen: the navigation bar's back button, or the screen's own left item.
    auto nav = std::dynamic_pointer_cast<pf::NavigationController>(d.window()->rootViewController());
    auto plain = std::make_shared<pf::ViewController>();
    auto own = std::make_shared<pf::ViewController>();
    auto arrow = std::make_shared<pf::Button>(pf::Rect(0, 0, 20, 20));
    std::weak_ptr<pf::NavigationController> weakNav = nav;
    arrow->addAction([weakNav](pf::Control&) { weakNav.lock()->popViewController(false); },
                     pf::ControlEvents::TouchUpInside);
    own->navigationItem()->setLeftBarButtonItem(pf::BarButtonItem::withCustomView(arrow));
    for (const auto& pushed : {plain, own}) {
        nav->pushViewController(pushed, false);
        d.pump(1);
        ASSERT_EQ(nav->topViewController(), pushed);
        ASSERT_TRUE(d.back()) << d.lastError();
        d.pump(1);
        EXPECT_EQ(nav->topViewController(), screen);
    }
    EXPECT_FALSE(d.back());
    EXPECT_NE(d.lastError().find("no way back"), std::string::npos);
}

TEST(Driver, ACaptionThatTakesNoTouchesPassesTheTapToTheButtonBeneath) {
    pf::ScreenDriver d;
    auto screen = std::make_shared<pf::ViewController>();
    d.showScreen(screen);
    int taps = 0;
    auto row = std::make_shared<pf::Button>(pf::Rect(0, 200, 375, 44));
    row->addAction([&taps](pf::Control&) { ++taps; }, pf::ControlEvents::TouchUpInside);
    screen->view()->addSubview(row);
    auto caption = std::make_shared<pf::Label>(pf::Rect(20, 200, 160, 44));
    caption->setText("价格从低到高");
    caption->userInteractionEnabled = false;
    screen->view()->addSubview(caption);  // drawn above the button, as a row's title is
    d.pump(0);
    ASSERT_TRUE(d.tap("价格从低到高")) << d.lastError();
    EXPECT_EQ(taps, 1);

    // A button drawn above the caption does cover it.
    auto cover = std::make_shared<pf::Button>(pf::Rect(0, 180, 375, 100));
    cover->accessibilityLabel = "遮罩";
    screen->view()->addSubview(cover);
    d.pump(0);
    EXPECT_FALSE(d.tap("价格从低到高"));
    EXPECT_NE(d.lastError().find("covered by Button"), std::string::npos) << d.lastError();
    EXPECT_EQ(taps, 1);
}

// A form as phone screens build them: while a field has the keyboard a cover over the screen
// takes the next tap to put the keyboard away; a search field that opens a screen of its own
// whose field of the same name takes the keyboard; a caption padded with blanks; a calendar day
// whose number lies under the day's own tap area; a list whose cells are held out of order.
class FormScreen : public pf::ViewController, public pf::TextFieldDelegate {
public:
    void viewDidLoad() override {
        view()->backgroundColor = pf::Color::white();
        const std::pair<const char*, double> fields[] = {{"姓名", 80}, {"电话", 130}};
        for (const auto& [name, y] : fields) {
            auto field = std::make_shared<pf::TextField>(pf::Rect(20, y, 335, 40));
            field->setPlaceholder(name);
            field->addAction([this](pf::Control&) { coverWhileEditing(); }, pf::ControlEvents::EditingDidBegin);
            view()->addSubview(field);
        }
        auto search = std::make_shared<pf::TextField>(pf::Rect(20, 180, 335, 40));
        search->setPlaceholder("搜索");
        search->setDelegate(std::shared_ptr<pf::TextFieldDelegate>(std::static_pointer_cast<FormScreen>(shared_from_this())));
        view()->addSubview(search);
        auto caption = std::make_shared<pf::Label>(pf::Rect(20, 230, 200, 20));
        caption->setText("  购票须知  ");
        caption->userInteractionEnabled = false;
        view()->addSubview(caption);
        auto day = std::make_shared<pf::View>(pf::Rect(20, 260, 50, 50));
        auto number = std::make_shared<pf::Label>(pf::Rect(0, 0, 50, 30));
        number->setText("20");
        day->addSubview(number);
        auto area = std::make_shared<pf::Button>(pf::Rect(0, 0, 50, 50));
        area->addAction([this](pf::Control&) { ++dayTaps; }, pf::ControlEvents::TouchUpInside);
        day->addSubview(area);
        view()->addSubview(day);
        auto list = std::make_shared<pf::ScrollView>(pf::Rect(20, 320, 335, 120));
        const std::pair<const char*, double> rows[] = {{"第三行", 80}, {"第一行", 0}, {"第二行", 40}};
        for (const auto& [row, y] : rows) {
            auto cell = std::make_shared<pf::Label>(pf::Rect(0, y, 335, 40));
            cell->setText(row);
            list->addSubview(cell);
        }
        view()->addSubview(list);
    }

    // A cover over the screen, above the fields; a tap on it ends the editing and takes it away.
    void coverWhileEditing() {
        if (cover_) return;
        cover_ = std::make_shared<pf::View>(view()->bounds());
        cover_->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([this](pf::GestureRecognizer&) {
            view()->endEditing(true);
            auto gone = std::move(cover_);  // alive until the tap is handled
            gone->removeFromSuperview();
        }));
        view()->addSubview(cover_);
    }

    // The search field opens the search screen, whose own field takes the keyboard.
    bool shouldBeginEditing(pf::TextField&) override {
        auto found = std::make_shared<pf::ViewController>();
        auto field = std::make_shared<pf::TextField>(pf::Rect(20, 80, 335, 40));
        field->setPlaceholder("搜索");
        found->view()->addSubview(field);
        navigationController()->pushViewController(found, true);
        pf::Timer::scheduled(0.4, false, [field](pf::Timer&) { field->becomeFirstResponder(); });
        return false;
    }

    int dayTaps = 0;

private:
    std::shared_ptr<pf::View> cover_;
};

TEST(Driver, TypesAndTapsAsAPersonsHandDoes) {
    pf::ScreenDriver d;
    auto form = std::make_shared<FormScreen>();
    d.showScreen(form);
    ASSERT_TRUE(d.typeInto("姓名", "张三")) << d.lastError();
    // The second field lies under the cover now: the first tap takes the cover away.
    ASSERT_NE(d.coverOf(d.find("电话")), nullptr);
    ASSERT_TRUE(d.typeInto("电话", "138")) << d.lastError();
    EXPECT_TRUE(d.sees("张三"));
    EXPECT_TRUE(d.sees("138"));
    ASSERT_TRUE(d.tapAt({187, 600}));  // a tap anywhere: the cover goes, with the keyboard
    ASSERT_EQ(d.coverOf(d.find("20")), nullptr) << d.describe();
    // A caption is found without its padding; a day by its number, under the day's tap area.
    ASSERT_TRUE(d.tap("购票须知")) << d.lastError();
    ASSERT_TRUE(d.tap("20")) << d.lastError();
    EXPECT_EQ(form->dayTaps, 1);
    // The list reads top to bottom.
    const std::string screen = d.describe();
    EXPECT_LT(screen.find("第一行"), screen.find("第二行")) << screen;
    EXPECT_LT(screen.find("第二行"), screen.find("第三行")) << screen;
    // A tap that opens another screen whose field of that name takes the keyboard types there.
    pf::Window::keyWindow()->endEditing(true);
    d.pump(0);
    ASSERT_TRUE(d.typeInto("搜索", "sh")) << d.lastError();
    EXPECT_NE(form->navigationController()->topViewController(), form);
    EXPECT_TRUE(d.sees("sh"));
}

// A note: a name field and a text view sharing a bar for their keyboard ("完成" ends editing), and
// a button that lies under that bar.
class NoteScreen : public pf::ViewController {
public:
    int saves = 0;
    std::shared_ptr<pf::View> bar;

    void viewDidLoad() override {
        view()->backgroundColor = pf::Color::white();
        bar = std::make_shared<pf::View>(pf::Rect(0, 0, 100, 44));
        bar->backgroundColor = pf::Color::rgb255(200, 220, 240);
        auto done = std::make_shared<pf::Button>(pf::Rect(315, 0, 60, 44));
        done->setTitle("完成", pf::ControlState::Normal);
        std::weak_ptr<pf::View> weakView = view();
        done->addAction([weakView](pf::Control&) { if (auto v = weakView.lock()) v->endEditing(true); },
                        pf::ControlEvents::TouchUpInside);
        bar->addSubview(done);
        auto name = std::make_shared<pf::TextField>(pf::Rect(20, 80, 335, 40));
        name->setPlaceholder("名字");
        name->inputAccessoryView = bar;
        view()->addSubview(name);
        auto note = std::make_shared<pf::TextView>(pf::Rect(20, 140, 335, 100));
        note->accessibilityIdentifier = "备注";
        note->inputAccessoryView = bar;
        view()->addSubview(note);
        auto save = std::make_shared<pf::Button>(pf::Rect(20, 405, 335, 44));
        save->setTitle("保存", pf::ControlState::Normal);
        save->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
        std::weak_ptr<NoteScreen> weak = std::static_pointer_cast<NoteScreen>(shared_from_this());
        save->addAction([weak](pf::Control&) { if (auto s = weak.lock()) ++s->saves; }, pf::ControlEvents::TouchUpInside);
        view()->addSubview(save);
    }
};

// The input's bar stands on the keyboard's top, as wide as the screen, drawn in a window of its
// own; the keyboard's frame counts it both ways; the driver finds and taps it, a touch beside it
// reaches the screen below, and a tap aimed at the screen's own button under it passes it over
// (as what lies under the keyboard is reached).
TEST(Driver, TheBarOnTheKeyboardIsShownReachedAndCountedInItsFrame) {
    pf::ScreenDriver d;
    auto screen = std::make_shared<NoteScreen>();
    d.showScreen(screen);
    std::vector<std::pair<std::string, pf::Rect>> frames;
    for (const char* name : {pf::Keyboard::kWillShowNotification, pf::Keyboard::kWillHideNotification}) {
        pf::NotificationCenter::defaultCenter().addObserver(&frames, name, [&frames](const pf::Notification& n) {
            frames.push_back({n.name, pf::Keyboard::rectFromValue(n.userInfo[pf::Keyboard::kFrameEndKey])});
        });
    }
    for (const char* input : {"名字", "备注"}) {
        SCOPED_TRACE(input);
        frames.clear();
        ASSERT_TRUE(d.typeInto(input, "x")) << d.lastError();
        // 216 points of keyboard and the bar's 44 on it.
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].second, pf::Rect(0, 407, 375, 260));
        EXPECT_EQ(pf::Keyboard::shared().frame(), pf::Rect(0, 407, 375, 260));
        EXPECT_EQ(screen->bar->convertRectTo(screen->bar->bounds(), nullptr), pf::Rect(0, 407, 375, 44));
        const pf::Bitmap picture = pf::drawScreen();
        EXPECT_EQ(picture.pixel(20, 2 * 430), 0xC8DCF0FFu) << "the bar is drawn";
        EXPECT_EQ(picture.pixel(20, 2 * 300), 0xFFFFFFFFu) << "the screen beside it";
        ASSERT_TRUE(d.tapAt({187, 300})) << d.lastError();
        EXPECT_EQ(d.lastTappedName().rfind("View", 0), 0u) << d.lastTappedName();
        ASSERT_TRUE(d.tap("保存")) << d.lastError();
        EXPECT_EQ(screen->saves, 1);
        screen->saves = 0;
        EXPECT_TRUE(pf::Keyboard::shared().isVisible());
        // An alert answered meanwhile hands the key back to the screen's window, never to the bar's.
        pf::AlertView::create("提示", "先看这里", {}, "确定", {})->show();
        ASSERT_TRUE(d.pressAlertButton("确定")) << d.lastError();
        d.pump(1);
        EXPECT_EQ(pf::Window::keyWindow(), d.window());

        ASSERT_TRUE(d.tap("完成")) << d.lastError();
        EXPECT_FALSE(pf::Keyboard::shared().isVisible());
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[1].second, pf::Rect(0, 667, 375, 260)) << "the bar leaves with the keyboard";
        EXPECT_FALSE(d.sees("完成"));
        EXPECT_EQ(pf::Window::windows().size(), 1u) << "no hidden window is left behind";
    }
    pf::NotificationCenter::defaultCenter().removeObserver(&frames);
}

TEST(Driver, ASwipeMovesTheListThatScrollsItsWay) {
    pf::ScreenDriver d;
    auto screen = std::make_shared<pf::ViewController>();
    d.showScreen(screen);
    auto list = std::make_shared<pf::ScrollView>(pf::Rect(0, 64, 375, 603));
    list->setContentSize({375, 2000});
    screen->view()->addSubview(list);
    auto row = std::make_shared<pf::ScrollView>(pf::Rect(0, 250, 375, 150));  // under the middle
    row->setContentSize({1200, 150});
    list->addSubview(row);
    d.pump(0);
    ASSERT_TRUE(d.swipe(pf::SwipeDirection::Left));
    d.pump(1);
    EXPECT_GT(row->contentOffset().x, 0);
    EXPECT_EQ(list->contentOffset().y, 0);
    ASSERT_TRUE(d.swipe(pf::SwipeDirection::Up));
    d.pump(1);
    EXPECT_GT(list->contentOffset().y, 0) << "the row does not scroll up and down: its list does";
}

// A province wheel whose choice sets the city wheel, as the region pickers do.
struct RegionWheels : pf::PickerViewDataSource, pf::PickerViewDelegate {
    std::vector<std::string> provinces{"北京市", "上海市", "浙江省"};
    std::vector<std::vector<std::string>> cities{{"北京市"}, {"上海市"}, {"杭州市", "宁波市"}};
    long province = 0;
    long numberOfComponentsInPickerView(pf::PickerView&) override { return 2; }
    long numberOfRowsInComponent(pf::PickerView&, long c) override {
        return long(c == 0 ? provinces.size() : cities[size_t(province)].size());
    }
    std::string titleForRow(pf::PickerView&, long r, long c) override {
        return c == 0 ? provinces[size_t(r)] : cities[size_t(province)][size_t(r)];
    }
    void didSelectRow(pf::PickerView& picker, long r, long c) override {
        if (c != 0) return;
        province = r;
        picker.reloadComponent(1);
        picker.selectRow(0, 1, false);
    }
};

TEST(Driver, APickTurnsTheOneWheelThatHasTheRowAndTheWheelsAfterItFollow) {
    pf::ScreenDriver d;
    auto screen = std::make_shared<pf::ViewController>();
    d.showScreen(screen);
    auto wheels = std::make_shared<RegionWheels>();
    auto picker = std::make_shared<pf::PickerView>(pf::Rect(0, 451, 375, 216));
    picker->setDataSource(wheels);
    picker->setDelegate(wheels);
    screen->view()->addSubview(picker);
    d.pump(0);

    EXPECT_FALSE(d.pick("宁波市"));
    EXPECT_NE(d.lastError().find("no wheel of the picker has a row \"宁波市\" (it shows \"北京市 北京市\")"),
              std::string::npos)
        << d.lastError();
    EXPECT_FALSE(d.pick("北京市"));
    EXPECT_EQ(d.lastError(), "the picker already shows \"北京市\" (wheel 1, wheel 2)");
    ASSERT_TRUE(d.pick("浙江省")) << d.lastError();
    ASSERT_TRUE(d.pick("宁波市")) << d.lastError();
    EXPECT_EQ(picker->displayText(), "浙江省 宁波市");
    ASSERT_TRUE(d.pick("上海市")) << d.lastError();
    EXPECT_EQ(picker->displayText(), "上海市 上海市") << "the city wheel follows its province";

    // A row two wheels would turn to is refused, naming them.
    wheels->cities[1] = {"上海市", "浙江省"};
    picker->reloadComponent(1);
    EXPECT_FALSE(d.pick("浙江省"));
    EXPECT_NE(d.lastError().find("several wheels: wheel 1, wheel 2"), std::string::npos) << d.lastError();
    EXPECT_EQ(picker->displayText(), "上海市 上海市");

    // A picker under an alert cannot be turned.
    pf::AlertView::create("提示", "先看这里", {}, "确定", {})->show();
    d.pump(0.3);
    EXPECT_FALSE(d.pick("北京市"));
    EXPECT_EQ(d.lastError(), "\"上海市 上海市\" is covered by the alert \"提示\"");
    EXPECT_EQ(picker->displayText(), "上海市 上海市");
    ASSERT_TRUE(d.pressAlertButton("确定")) << d.lastError();
    d.pump(1);

    picker->removeFromSuperview();
    EXPECT_FALSE(d.pick("上海市"));
    EXPECT_EQ(d.lastError(), "no picker on the screen");
}

TEST(Driver, ASwipeAgainstTheEdgeOfAListThatDoesNotBounceIsDeliveredAsTouches) {
    pf::ScreenDriver d;
    auto screen = std::make_shared<pf::ViewController>();
    d.showScreen(screen);
    auto list = std::make_shared<pf::ScrollView>(pf::Rect(0, 64, 375, 603));
    list->setContentSize({375, 2000});
    list->bounces = false;
    screen->view()->addSubview(list);
    int pans = 0;
    screen->view()->addGestureRecognizer(std::make_shared<pf::PanGestureRecognizer>([&pans](pf::GestureRecognizer& g) {
        if (g.state() == pf::GestureState::Ended) ++pans;
    }));
    d.pump(0);
    ASSERT_TRUE(d.swipe(pf::SwipeDirection::Down));
    d.pump(1);
    EXPECT_EQ(pans, 1);
    EXPECT_EQ(list->contentOffset().y, 0);
    ASSERT_TRUE(d.swipe(pf::SwipeDirection::Up));
    d.pump(1);
    EXPECT_EQ(pans, 1);
    const double down = list->contentOffset().y;
    EXPECT_GT(down, 0);
    ASSERT_TRUE(d.swipe(pf::SwipeDirection::Down));
    d.pump(1);
    EXPECT_EQ(pans, 1) << "away from its edge the list follows";
    EXPECT_LT(list->contentOffset().y, down);
}

}  // namespace

// Two rows of one list, each with a "预订" button and a caption: a finder that could mean either
// refuses and names both; nth and a container say which; a match inside another counts once; the
// alert in front is what a person means.
namespace {

class TwoRowsScreen : public pf::ViewController {
public:
    std::vector<std::string> booked;

    void viewDidLoad() override {
        view()->backgroundColor = pf::Color::white();
        for (int row = 0; row < 2; ++row) {
            auto box = std::make_shared<pf::View>(pf::Rect(0, 100 + row * 60, 375, 50));
            box->accessibilityIdentifier = "row" + std::to_string(row + 1);
            auto caption = std::make_shared<pf::Label>(pf::Rect(10, 10, 200, 30));
            caption->setText(row == 0 ? "大床房" : "双床房");
            box->addSubview(caption);
            auto book = std::make_shared<pf::Button>(pf::Rect(300, 10, 60, 30));
            book->setTitle("预订", pf::ControlState::Normal);
            std::weak_ptr<TwoRowsScreen> weak = std::static_pointer_cast<TwoRowsScreen>(shared_from_this());
            const std::string room = caption->text();
            book->addAction([weak, room](pf::Control&) { if (auto s = weak.lock()) s->booked.push_back(room); },
                            pf::ControlEvents::TouchUpInside);
            box->addSubview(book);
            view()->addSubview(box);
        }
        auto field = std::make_shared<pf::TextField>(pf::Rect(20, 300, 335, 40));
        field->setPlaceholder("备注");
        view()->addSubview(field);
        auto note = std::make_shared<pf::Label>(pf::Rect(20, 360, 335, 30));
        note->setText("备注");
        view()->addSubview(note);
    }
};

}  // namespace

TEST(Driver, AFinderThatCouldMeanTwoViewsRefusesAndNamesThem) {
    std::vector<std::string> heard;
    pf::ScreenDriver::setAmbiguityReporter([&heard](const std::string& message) { heard.push_back(message); });
    pf::ScreenDriver d;
    auto screen = std::make_shared<TwoRowsScreen>();
    d.showScreen(screen);

    EXPECT_TRUE(d.sees("预订"));
    EXPECT_EQ(d.findAll("预订").size(), 4u) << "each button and the title inside it";
    EXPECT_FALSE(d.find("预订"));
    EXPECT_FALSE(d.tap("预订"));
    EXPECT_TRUE(screen->booked.empty()) << "nothing is tapped on a guess";
    const std::string& error = d.lastError();
    EXPECT_NE(error.find("\"预订\" matches 2 views"), std::string::npos) << error;
    EXPECT_NE(error.find("0: Label \"预订\" [315,116 30x18]"), std::string::npos) << error;
    EXPECT_NE(error.find("1: Label \"预订\" [315,176 30x18]"), std::string::npos) << error;
    ASSERT_EQ(heard.size(), 2u) << "the find and the tap";
    EXPECT_EQ(heard.back(), error);

    // Saying which: the second in reading order, or the one inside the first row.
    ASSERT_TRUE(d.tapNth("预订", 1)) << d.lastError();
    ASSERT_TRUE(d.within("row1").tap("预订")) << d.lastError();
    EXPECT_EQ(screen->booked, (std::vector<std::string>{"双床房", "大床房"}));
    EXPECT_TRUE(d.within("row2").sees("双床房"));
    EXPECT_FALSE(d.within("row2").sees("大床房"));
    EXPECT_FALSE(d.findNth("预订", 2));

    // A field and a caption of one text: typing looks among the text inputs only.
    EXPECT_TRUE(d.typeInto("备注", "靠窗")) << d.lastError();

    // A button's title inside it counts once; an alert in front is what a person means.
    auto alert = pf::AlertView::create("提示", "预订", {}, "取消", {"预订"});
    alert->show();
    d.pump(0.3);
    EXPECT_TRUE(d.pressAlertButton("预订"));
    heard.clear();
    ASSERT_TRUE(d.tap("大床房")) << d.lastError();
    EXPECT_TRUE(heard.empty());
    pf::ScreenDriver::setAmbiguityReporter(nullptr);
}

// A control is found by its text, the symbol its picture shows or an id. Those a person taps that
// nothing finds so (a picture's catalogue name does not count) are listed in reading order; a tap
// area that shows nothing, a row holding controls of its own and a covered control are not.
TEST(Driver, ControlsAreFoundByWhatTheyShowAndThoseNothingFindsAreListed) {
    pf::ScreenDriver d;
    const std::string saved = pf::Sandbox::bundlePath();
    const std::string bundle = pf::FileManager::join(pf::Sandbox::home(), "bundle");
    ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(bundle, "images/catalog.json"),
                                           R"({"setting": {"w": 30, "h": 30, "shows": "⚙"},
                                               "chat_keyboard_more": {"w": 30, "h": 30},
                                               "banner1": {"w": 320, "h": 100, "plain": true}})"));
    pf::Sandbox::setBundlePath(bundle);
    auto screen = std::make_shared<pf::ViewController>();
    d.showScreen(screen, false);
    const auto& v = screen->view();
    int gearTaps = 0;
    auto button = [&](pf::Rect frame, const char* picture) {
        auto b = pf::Button::create();
        b->setFrame(frame);
        if (picture) b->setImage(pf::Image::named(picture), pf::ControlState::Normal);
        v->addSubview(b);
        return b;
    };
    button({10, 80, 30, 30}, "setting")->addAction([&](pf::Control&) { ++gearTaps; }, pf::ControlEvents::TouchUpInside);
    button({50, 80, 30, 30}, "chat_keyboard_more");
    button({0, 340, 100, 40}, nullptr);  // a blank tap area
    auto banner = [&](double y, const char* id) {
        auto picture = std::make_shared<pf::ImageView>(pf::Image::named("banner1"));
        picture->setFrame({0, y, 320, 100});
        picture->userInteractionEnabled = true;
        picture->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([](pf::GestureRecognizer&) {}));
        picture->accessibilityIdentifier = id;
        v->addSubview(picture);
    };
    banner(120, "");
    banner(230, "banner");
    auto row = std::make_shared<pf::View>(pf::Rect(0, 390, 320, 44));
    row->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([](pf::GestureRecognizer&) {}));
    auto pay = pf::Button::create();
    pay->setFrame({200, 0, 100, 44});
    pay->setTitle("支付", pf::ControlState::Normal);
    row->addSubview(pay);
    v->addSubview(row);
    d.pump(0);

    EXPECT_TRUE(d.tap("⚙")) << d.lastError();
    EXPECT_EQ(gearTaps, 1);
    EXPECT_TRUE(d.find("banner"));
    EXPECT_EQ(d.unfindableControls(),
              (std::vector<std::string>{"Button with \"chat_keyboard_more\" [50,80 30x30] showing \"chat_keyboard_more\"",
                                        "ImageView \"banner1\" [0,120 320x100] showing \"banner1\""}));
    // Under a cover a control is not one a person taps.
    auto cover = std::make_shared<pf::View>(pf::Rect(0, 60, 375, 170));
    cover->backgroundColor = pf::Color::white();
    cover->userInteractionEnabled = true;
    v->addSubview(cover);
    d.pump(0);
    EXPECT_TRUE(d.unfindableControls().empty());
    pf::Sandbox::setBundlePath(saved);
}
