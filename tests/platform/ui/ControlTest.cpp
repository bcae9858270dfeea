#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Switch.h"
#include "platform/ui/Touch.h"
#include "platform/ui/TouchSynth.h"

using namespace pf;

namespace {

struct Target {
    std::vector<std::string> log;
    void clicked(Button& b) { log.push_back("clicked " + b.currentTitle()); }
    void changed() { log.push_back("changed"); }
};

// Records the events a control sends.
std::shared_ptr<std::vector<std::string>> recordEvents(Control& c) {
    auto log = std::make_shared<std::vector<std::string>>();
    const std::pair<ControlEvents, const char*> names[] = {
        {ControlEvents::TouchDown, "down"},          {ControlEvents::TouchDownRepeat, "repeat"},
        {ControlEvents::TouchUpInside, "upInside"},  {ControlEvents::TouchUpOutside, "upOutside"},
        {ControlEvents::TouchCancel, "cancel"},      {ControlEvents::ValueChanged, "value"},
        {ControlEvents::TouchDragExit, "exit"},
    };
    for (auto& [ev, name] : names) {
        std::string n = name;
        c.addAction([log, n](Control&) { log->push_back(n); }, ev);
    }
    return log;
}

class ControlTest : public UiTest {
protected:
    std::shared_ptr<Touch> touchAt(Point p, TouchPhase phase, std::shared_ptr<Touch> t = nullptr) {
        if (!t) t = std::make_shared<Touch>();
        t->phase = phase;
        t->windowLocation = p;
        window->sendTouch(t);
        return t;
    }
};

}  // namespace

TEST_F(ControlTest, TargetActionIsWeakAndFollowsTheEvents) {
    auto button = add(std::make_shared<Button>(), Rect(10, 10, 100, 40));
    button->setTitle("登录", ControlState::Normal);
    auto target = std::make_shared<Target>();
    button->addTarget(target, &Target::clicked, ControlEvents::TouchUpInside);
    button->addTarget(target, &Target::changed, ControlEvents::ValueChanged);
    int closures = 0;
    button->addAction([&](Control&) { ++closures; }, ControlEvents::TouchUpInside | ControlEvents::TouchDown);

    ASSERT_TRUE(TouchSynth::tapView(button));
    EXPECT_EQ(target->log, (std::vector<std::string>{"clicked 登录"}));
    EXPECT_EQ(closures, 2);  // down and up inside
    button->sendActionsForControlEvents(ControlEvents::ValueChanged);
    EXPECT_EQ(target->log.back(), "changed");

    button->removeTarget(target.get(), ControlEvents::ValueChanged);
    button->sendActionsForControlEvents(ControlEvents::ValueChanged);
    EXPECT_EQ(target->log.size(), 2u);

    // A method of a base class of the target.
    struct Screen : Target {};
    auto screen = std::make_shared<Screen>();
    button->addTarget(screen, &Target::changed, ControlEvents::ValueChanged);
    button->sendActionsForControlEvents(ControlEvents::ValueChanged);
    EXPECT_EQ(screen->log, (std::vector<std::string>{"changed"}));

    // The control does not keep its target alive; a gone target is skipped.
    std::weak_ptr<Target> weak = target;
    target.reset();
    EXPECT_TRUE(weak.expired());
    TouchSynth::tapView(button);
    EXPECT_EQ(closures, 4);
    EXPECT_EQ(button->actionCount(ControlEvents::TouchUpInside), 1u);
}

TEST_F(ControlTest, TouchTrackingInsideOutsideAndHighlight) {
    auto button = add(std::make_shared<Button>(), Rect(100, 100, 100, 40));
    auto log = recordEvents(*button);

    auto t = touchAt({150, 120}, TouchPhase::Began);
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_TRUE(hasAny(button->state(), ControlState::Highlighted));
    touchAt({150, 180}, TouchPhase::Moved, t);  // 40 points below: still within the touch margin
    EXPECT_TRUE(button->isHighlighted());
    touchAt({150, 180}, TouchPhase::Ended, t);
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(*log, (std::vector<std::string>{"down", "upInside"}));

    log->clear();
    t = touchAt({150, 120}, TouchPhase::Began);
    touchAt({150, 400}, TouchPhase::Moved, t);
    EXPECT_FALSE(button->isHighlighted());
    touchAt({150, 400}, TouchPhase::Ended, t);
    EXPECT_EQ(*log, (std::vector<std::string>{"down", "exit", "upOutside"}));

    log->clear();
    button->setEnabled(false);
    TouchSynth::tapView(button);
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(button->state(), ControlState::Disabled);
}

TEST_F(ControlTest, SecondTapOfADoubleTapIsARepeat) {
    auto button = add(std::make_shared<Button>(), Rect(0, 100, 100, 40));
    auto log = recordEvents(*button);
    TouchSynth::doubleTapView(button);
    EXPECT_EQ(*log, (std::vector<std::string>{"down", "upInside", "down", "repeat", "upInside"}));
}

TEST_F(ControlTest, ButtonStateValuesFallBackToNormal) {
    auto button = add(std::make_shared<Button>(), Rect(0, 0, 100, 40));
    button->setTitle("N", ControlState::Normal);
    button->setTitle("S", ControlState::Selected);
    button->setTitle("H", ControlState::Highlighted);
    button->setTitleColor(Color::red(), ControlState::Normal);
    button->setTitleColor(Color::blue(), ControlState::Disabled);
    auto enabledImg = Image::withColor(Color::green());
    auto disabledImg = Image::withColor(Color::gray());
    button->setBackgroundImage(enabledImg, ControlState::Normal);
    button->setBackgroundImage(disabledImg, ControlState::Disabled);

    struct Case {
        ControlState state;
        const char* title;
        Color color;
        std::shared_ptr<Image> background;
    } cases[] = {
        {ControlState::Normal, "N", Color::red(), enabledImg},
        {ControlState::Highlighted, "H", Color::red(), enabledImg},
        {ControlState::Selected, "S", Color::red(), enabledImg},
        {ControlState::Selected | ControlState::Highlighted, "N", Color::red(), enabledImg},  // as on the phone
        {ControlState::Disabled, "N", Color::blue(), disabledImg},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(int(c.state));
        EXPECT_EQ(button->titleForState(c.state), c.title);
        EXPECT_EQ(button->titleColorForState(c.state), c.color);
        EXPECT_EQ(button->backgroundImageForState(c.state), c.background);
    }

    // The title label follows the current state.
    button->setSelected(true);
    EXPECT_EQ(button->currentTitle(), "S");
    EXPECT_EQ(button->titleLabel()->text(), "S");
    EXPECT_EQ(button->displayText(), "S");
    button->setSelected(false);
    button->setEnabled(false);
    EXPECT_EQ(button->titleLabel()->textColor(), Color::blue());
    EXPECT_EQ(button->currentBackgroundImage(), disabledImg);

    // An attributed title wins over the plain one.
    button->setAttributedTitle(AttributedString("富文本"), ControlState::Normal);
    EXPECT_EQ(button->displayText(), "富文本");
}

TEST_F(ControlTest, ButtonSizeAndLayoutOfImageAndTitle) {
    auto button = add(std::make_shared<Button>(), Rect(0, 0, 200, 50));
    button->titleLabel()->setFont(Font::system(10));
    button->setTitle("你好", ControlState::Normal);  // 20 × 12
    auto icon = std::make_shared<Image>("icon", Size{16, 16});
    button->setImage(icon, ControlState::Normal);
    button->contentEdgeInsets = {2, 4, 2, 4};
    EXPECT_EQ(button->sizeThatFits({}), (Size{44, 20}));

    button->titleEdgeInsets = {0, 10, 0, 0};
    button->layoutIfNeeded();
    // Image and title centred together: (200 - 36) / 2 = 82.
    EXPECT_EQ(button->imageView()->frame(), Rect(82, 17, 16, 16));
    EXPECT_EQ(button->titleLabel()->frame(), Rect(108, 19, 10, 12));
    EXPECT_EQ(button->currentImage(), icon);
}

TEST_F(ControlTest, SwitchAndPageControlTaps) {
    auto sw = add(std::make_shared<Switch>(), Rect(10, 10, 100, 100));
    EXPECT_EQ(sw->frame().size, (Size{51, 31}));
    auto log = recordEvents(*sw);
    TouchSynth::tapView(sw);
    EXPECT_TRUE(sw->isOn());
    sw->setOn(false, true);  // from code: no event
    EXPECT_EQ(std::count(log->begin(), log->end(), "value"), 1);

    auto pages = add(std::make_shared<PageControl>(), Rect(0, 200, 200, 37));
    pages->setNumberOfPages(3);
    pages->setCurrentPage(7);
    EXPECT_EQ(pages->currentPage(), 2);
    TouchSynth::tap(window, {20, 210});  // left half: previous page
    EXPECT_EQ(pages->currentPage(), 1);
    pages->setNumberOfPages(1);
    pages->hidesForSinglePage = true;
    EXPECT_EQ(pages->currentPage(), 0);
    EXPECT_FALSE(pages->showsDots());
}

TEST_F(ControlTest, TouchesFromAnInteractiveSubviewDoNotWorkTheControl) {
    // A full-screen dimming button holding a card: a tap on the card does not close the sheet.
    auto mask = add(std::make_shared<Button>(), Rect(0, 0, 375, 667));
    auto card = std::make_shared<View>(Rect(25, 100, 325, 250));
    mask->addSubview(card);
    int closes = 0;
    mask->addAction([&](Control&) { ++closes; }, ControlEvents::TouchUpInside);
    TouchSynth::tapView(card);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(mask->isHighlighted());
    TouchSynth::tap(window, {10, 10});
    EXPECT_EQ(closes, 1);
}
