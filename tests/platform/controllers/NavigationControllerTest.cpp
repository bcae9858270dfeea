#include <functional>
#include <map>

#include "ControllerFixture.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pf::testing {
namespace {

using Stack = std::vector<std::string>;

class Delegate : public NavigationControllerDelegate {
public:
    void willShowViewController(NavigationController&, ViewController& vc, bool) override {
        record("willShow(" + vc.title() + ")");
    }
    void didShowViewController(NavigationController&, ViewController& vc, bool) override {
        record("didShow(" + vc.title() + ")");
    }
};

class NavigationTest : public ControllerTest {
public:
    // A navigation controller on screen holding `names` (the later ones pushed), log cleared.
    void build(const Stack& names) {
        for (auto& n : names) {
            auto s = n.rfind("D", 0) == 0 ? std::make_shared<DetailScreen>(n) : std::make_shared<RecordingScreen>(n);
            weak[n] = s;
            if (!nav) {
                nav = std::make_shared<NavigationController>(s);
                showRoot(nav);
            } else {
                nav->pushViewController(s, false);
                RunLoop::main().settle();
            }
        }
        nav->delegate = delegate;
        takeLog();
    }
    std::shared_ptr<ViewController> make(const std::string& name) {
        auto s = std::make_shared<RecordingScreen>(name);
        weak[name] = s;
        return s;
    }
    Stack stack() const {
        Stack out;
        for (auto& c : nav->viewControllers()) out.push_back(c->title());
        return out;
    }

    std::shared_ptr<NavigationController> nav;
    std::shared_ptr<Delegate> delegate = std::make_shared<Delegate>();
    std::map<std::string, std::weak_ptr<ViewController>> weak;
};

struct StackCase {
    const char* name;
    Stack initial;
    std::function<void(NavigationTest&, bool animated)> op;
    Stack expected;
    const char* during;  // callbacks when the operation returns
    const char* after;   // callbacks when the transition has ended
};

void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

class NavigationStackTest : public NavigationTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(NavigationStackTest, StackAndCallbackOrder) {
    const auto& c = GetParam();
    for (bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "animated" : "not animated");
        SetUp();
        nav.reset();
        weak.clear();
        build(c.initial);
        c.op(*this, animated);
        EXPECT_EQ(stack(), c.expected);
        EXPECT_EQ(takeLog(), c.during);
        if (animated) {
            RunLoop::main().pump(ViewController::kTransitionDuration - 0.05);
            EXPECT_EQ(takeLog(), "") << "did-callbacks before the transition ended";
            RunLoop::main().pump(0.05);
        } else {
            RunLoop::main().settle();
        }
        EXPECT_EQ(takeLog(), c.after);
        // Controllers that left the stack are gone: nothing else holds them.
        for (auto& [n, w] : weak) {
            bool inStack = std::find(c.expected.begin(), c.expected.end(), n) != c.expected.end();
            EXPECT_EQ(w.expired(), !inStack) << n;
        }
        // The top's view is the one in the navigation view, under the bar.
        auto top = nav->topViewController();
        ASSERT_TRUE(top);
        EXPECT_EQ(top->view()->superview(), nav->view());
        EXPECT_EQ(nav->view()->subviews().size(), 2u);
        EXPECT_EQ(nav->navigationBar()->titleLabel()->text(), top->title());
        TearDown();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, NavigationStackTest,
    ::testing::Values(
        StackCase{"Push", {"A"}, [](NavigationTest& t, bool a) { t.nav->pushViewController(t.make("B"), a); },
                  {"A", "B"}, "B.load A.willDis B.willApp willShow(B)", "A.didDis B.didApp didShow(B)"},
        StackCase{"Pop", {"A", "B"},
                  [](NavigationTest& t, bool a) { EXPECT_EQ(t.nav->popViewController(a)->title(), "B"); },
                  {"A"}, "B.willDis A.willApp willShow(A)", "B.didDis A.didApp didShow(A)"},
        StackCase{"PopAtRootDoesNothing", {"A"},
                  [](NavigationTest& t, bool a) { EXPECT_EQ(t.nav->popViewController(a), nullptr); }, {"A"}, "", ""},
        StackCase{"PopToRoot", {"A", "B", "C"},
                  [](NavigationTest& t, bool a) { EXPECT_EQ(t.nav->popToRootViewController(a).size(), 2u); },
                  {"A"}, "C.willDis A.willApp willShow(A)", "C.didDis A.didApp didShow(A)"},
        StackCase{"PopToControllerFoundByClass", {"A", "D1", "C", "E"},
                  [](NavigationTest& t, bool a) {
                      std::shared_ptr<ViewController> target;
                      for (auto& vc : t.nav->viewControllers()) {
                          if (std::dynamic_pointer_cast<DetailScreen>(vc)) target = vc;
                      }
                      auto popped = t.nav->popToViewController(target, a);
                      ASSERT_EQ(popped.size(), 2u);
                      EXPECT_EQ(popped[0]->title(), "C");
                      EXPECT_EQ(popped[1]->title(), "E");
                  },
                  {"A", "D1"}, "E.willDis D1.willApp willShow(D1)", "E.didDis D1.didApp didShow(D1)"},
        StackCase{"PopToTopDoesNothing", {"A", "B"},
                  [](NavigationTest& t, bool a) {
                      EXPECT_TRUE(t.nav->popToViewController(t.nav->topViewController(), a).empty());
                  },
                  {"A", "B"}, "", ""},
        StackCase{"SetViewControllersReplacingTop", {"A", "B"},
                  [](NavigationTest& t, bool a) {
                      t.nav->setViewControllers({t.nav->viewControllers()[0], t.make("C")}, a);
                  },
                  {"A", "C"}, "C.load B.willDis C.willApp willShow(C)", "B.didDis C.didApp didShow(C)"},
        StackCase{"SetViewControllersKeepingTop", {"A", "B", "C"},
                  [](NavigationTest& t, bool a) {
                      t.nav->setViewControllers({t.nav->viewControllers()[0], t.nav->viewControllers()[2]}, a);
                  },
                  {"A", "C"}, "", ""}),
    [](const ::testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, OperationsDuringATransitionApplyInOrder) {
    build({"A"});
    nav->pushViewController(make("B"), true);
    nav->pushViewController(make("C"), true);  // completes A→B at once, then starts B→C
    EXPECT_EQ(stack(), (Stack{"A", "B", "C"}));
    EXPECT_EQ(takeLog(),
              "B.load A.willDis B.willApp willShow(B) A.didDis B.didApp didShow(B) "
              "C.load B.willDis C.willApp willShow(C)");
    EXPECT_EQ(nav->popViewController(false)->title(), "C");
    EXPECT_EQ(takeLog(), "B.didDis C.didApp didShow(C) C.willDis B.willApp willShow(B)");
    RunLoop::main().settle();
    EXPECT_EQ(takeLog(), "C.didDis B.didApp didShow(B)");
    EXPECT_TRUE(weak["C"].expired());
}

TEST_F(NavigationTest, APushedScreenKnowsItsNavigationUntilItHasLeft) {
    build({"A"});
    auto b = make("B");
    nav->pushViewController(b, false);
    EXPECT_EQ(b->navigationController(), nav);
    EXPECT_TRUE(b->isMovingToParentViewController());
    nav->pushViewController(b, false);  // the same instance twice is refused
    RunLoop::main().settle();
    EXPECT_EQ(stack(), (Stack{"A", "B"}));
    nav->popViewController(true);
    EXPECT_EQ(b->navigationController(), nav);  // still during the pop
    EXPECT_TRUE(b->isMovingFromParentViewController());
    RunLoop::main().pump(1);
    EXPECT_EQ(b->navigationController(), nullptr);
    EXPECT_EQ(b->parentViewController(), nullptr);
}

// The root menu pattern: a screen that pushes its container (not animated) every time it
// has appeared, so a pop back to it lands on a fresh container.
TEST_F(NavigationTest, ScreenPushingFromViewDidAppearAfterPopToRoot) {
    struct Menu : RecordingScreen {
        using RecordingScreen::RecordingScreen;
        int pushes = 0;
        void viewDidAppear(bool a) override {
            RecordingScreen::viewDidAppear(a);
            auto c = std::make_shared<RecordingScreen>("C" + std::to_string(++pushes));
            navigationController()->pushViewController(c, false);
        }
    };
    auto menu = std::make_shared<Menu>("M");
    nav = std::make_shared<NavigationController>(menu);
    showRoot(nav);
    EXPECT_EQ(takeLog(), "M.load M.willApp M.didApp C1.load M.willDis C1.willApp M.didDis C1.didApp");
    nav->pushViewController(make("D"), true);
    nav->popToRootViewController(false);  // completes the push first, then pops
    RunLoop::main().pump(1);
    EXPECT_EQ(stack(), (Stack{"M", "C2"}));
    EXPECT_EQ(takeLog(),
              "D.load C1.willDis D.willApp C1.didDis D.didApp D.willDis M.willApp D.didDis M.didApp "
              "C2.load M.willDis C2.willApp M.didDis C2.didApp");
    EXPECT_TRUE(weak["D"].expired());
}

TEST_F(NavigationTest, PoppedScreenOutlivingItsNavigationLosesItsParent) {
    build({"A", "B"});
    auto b = nav->popViewController(true);
    window.reset();
    nav.reset();  // gone in the middle of the transition
    EXPECT_TRUE(weak["A"].expired());
    EXPECT_EQ(b->parentViewController(), nullptr);
    EXPECT_EQ(b->navigationController(), nullptr);
}

TEST_F(NavigationTest, PushesOffScreenSendNoAppearanceCallbacks) {
    auto a = make("A");
    auto offscreen = std::make_shared<NavigationController>(a);
    offscreen->pushViewController(make("B"), true);
    EXPECT_EQ(takeLog(), "");
    EXPECT_EQ(offscreen->viewControllers().size(), 2u);
    showRoot(offscreen);  // only the top appears
    EXPECT_EQ(takeLog(), "B.load B.willApp B.didApp");
    EXPECT_FALSE(a->isViewLoaded());
}

TEST_F(NavigationTest, BarShowsTitleBackButtonAndItems) {
    build({"A", "B"});
    auto bar = nav->navigationBar();
    EXPECT_EQ(bar->frame(), Rect(0, 20, 375, 44));
    EXPECT_TRUE(findByText(bar, "B", "Label"));
    ASSERT_TRUE(bar->backButton());
    EXPECT_EQ(bar->backButton()->displayText(), "A");  // the previous screen's title

    auto top = nav->topViewController();
    top->navigationItem()->setTitle("订单详情");  // a later change shows at once
    EXPECT_EQ(bar->titleLabel()->text(), "订单详情");
    int taps = 0;
    top->navigationItem()->setRightBarButtonItem(BarButtonItem::withTitle("保存", [&](BarButtonItem&) { ++taps; }));
    auto save = std::dynamic_pointer_cast<Button>(findByText(bar, "保存", "Button"));
    ASSERT_TRUE(save);
    save->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    EXPECT_EQ(taps, 1);
    EXPECT_GT(save->frame().x(), bar->titleLabel()->frame().maxX() - 1);

    // A left item replaces the back button; hidesBackButton hides it.
    top->navigationItem()->setLeftBarButtonItem(BarButtonItem::withTitle("关闭"));
    EXPECT_FALSE(bar->backButton());
    top->navigationItem()->setLeftBarButtonItem(nullptr);
    ASSERT_TRUE(bar->backButton());
    top->navigationItem()->setHidesBackButton(true);
    EXPECT_FALSE(bar->backButton());
    top->navigationItem()->setHidesBackButton(false);

    top.reset();
    save.reset();
    bar->backButton()->sendActionsForControlEvents(ControlEvents::TouchUpInside);  // pops, animated
    RunLoop::main().pump(1);
    EXPECT_EQ(stack(), (Stack{"A"}));
    EXPECT_FALSE(bar->backButton());
    EXPECT_TRUE(weak["B"].expired());
}

TEST_F(NavigationTest, ContentFrameFollowsBarAndExtendedEdges) {
    build({"A"});
    auto top = nav->topViewController();
    struct Case {
        bool barHidden;
        RectEdge edges;
        bool opaqueBackground;
        double y;
    } cases[] = {
        {false, RectEdge::All, false, 0},   // under a translucent bar
        {false, RectEdge::None, false, 64},
        {false, RectEdge::All, true, 64},   // an opaque background image makes the bar opaque
        {true, RectEdge::None, false, 0},
    };
    for (const auto& c : cases) {
        top->edgesForExtendedLayout = c.edges;
        nav->navigationBar()->setBackgroundImage(c.opaqueBackground ? Image::withColor(Color::white()) : nullptr);
        nav->setNavigationBarHidden(c.barHidden);
        EXPECT_EQ(top->view()->frame(), Rect(0, c.y, 375, 667 - c.y)) << c.barHidden << " " << c.opaqueBackground;
        EXPECT_EQ(nav->navigationBar()->hidden, c.barHidden);
    }
}

TEST_F(NavigationTest, LayoutPassReachesScreensAndWindowHoldsRootView) {
    struct LayoutScreen : RecordingScreen {
        using RecordingScreen::RecordingScreen;
        void viewWillLayoutSubviews() override { record("willLayout"); }
        void viewDidLayoutSubviews() override { record("didLayout"); }
    };
    auto s = std::make_shared<LayoutScreen>("L");
    showRoot(s);
    window->layoutIfNeeded();
    EXPECT_EQ(takeLog(), "L.load L.willApp L.didApp willLayout didLayout");
    window->layoutIfNeeded();
    EXPECT_EQ(takeLog(), "");  // nothing to lay out
    EXPECT_EQ(s->view()->superview(), window);
    EXPECT_EQ(s->view()->frame(), window->bounds());
    EXPECT_EQ(s->view()->nextResponder(), s.get());
    EXPECT_EQ(s->nextResponder(), window.get());

    // Replacing the root: the old root disappears, the new one takes its place.
    auto overlay = std::make_shared<View>(Rect(0, 0, 10, 10));
    window->addSubview(overlay);
    auto next = make("N");
    window->setRootViewController(next);
    EXPECT_EQ(takeLog(), "N.load L.willDis N.willApp L.didDis N.didApp");
    EXPECT_EQ(window->subviews().front(), next->view());
    EXPECT_EQ(window->subviews().back(), overlay);
}

// ---- Modal presentation

struct ModalCase {
    const char* name;
    ModalPresentationStyle style;
    bool animated;
    bool dismissFromPresented;
    const char* presentDuring;
    const char* presentAfter;
    const char* dismissDuring;
    const char* dismissAfter;
};

void PrintTo(const ModalCase& c, std::ostream* os) { *os << c.name; }

class ModalTest : public NavigationTest, public ::testing::WithParamInterface<ModalCase> {};

TEST_P(ModalTest, PresentAndDismissCallbacks) {
    const auto& c = GetParam();
    build({"A"});
    auto a = nav->topViewController();
    auto m = make("M");
    m->modalPresentationStyle = c.style;
    auto step = [&] {
        if (c.animated) {
            RunLoop::main().pump(ViewController::kTransitionDuration);
        } else {
            RunLoop::main().settle();
        }
    };
    a->presentViewController(m, c.animated, [] { record("presented"); });
    EXPECT_EQ(takeLog(), c.presentDuring);
    step();
    EXPECT_EQ(takeLog(), c.presentAfter);
    EXPECT_EQ(a->presentedViewController(), m);  // a child asks its container
    EXPECT_EQ(m->presentingViewController(), nav);
    EXPECT_EQ(m->view()->window(), window.get());
    bool full = c.style == ModalPresentationStyle::FullScreen;
    EXPECT_EQ(nav->view()->window() == nullptr, full) << "a full-screen presentation takes the presenter off screen";
    EXPECT_EQ(nav->visibleViewController(), m);

    auto second = make("X");
    a->presentViewController(second, false, [] { record("never"); });  // already presenting: refused
    RunLoop::main().settle();
    EXPECT_EQ(takeLog(), "");

    (c.dismissFromPresented ? m : a)->dismissViewController(c.animated, [] { record("dismissed"); });
    EXPECT_EQ(takeLog(), c.dismissDuring);
    EXPECT_EQ(nav->view()->window(), window.get());
    step();
    EXPECT_EQ(takeLog(), c.dismissAfter);
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(window->subviews().size(), 1u);
    m.reset();
    EXPECT_TRUE(weak["M"].expired());
}

INSTANTIATE_TEST_SUITE_P(
    Styles, ModalTest,
    ::testing::Values(ModalCase{"FullScreenAnimatedDismissedByPresented", ModalPresentationStyle::FullScreen, true, true,
                                "M.load A.willDis M.willApp", "M.didApp A.didDis presented",
                                "M.willDis A.willApp", "M.didDis A.didApp dismissed"},
                      ModalCase{"FullScreenDismissedByPresenter", ModalPresentationStyle::FullScreen, false, false,
                                "M.load A.willDis M.willApp", "M.didApp A.didDis presented",
                                "M.willDis A.willApp", "M.didDis A.didApp dismissed"},
                      ModalCase{"OverFullScreenLeavesPresenterAlone", ModalPresentationStyle::OverFullScreen, true,
                                true, "M.load M.willApp", "M.didApp presented", "M.willDis",
                                "M.didDis dismissed"}),
    [](const ::testing::TestParamInfo<ModalCase>& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, DismissingFromTheRootClosesEveryPresentedLayer) {
    build({"A"});
    auto a = nav->topViewController();
    auto m1 = make("M1");
    auto inner = std::make_shared<NavigationController>(make("M2"));
    a->presentViewController(m1, false);
    RunLoop::main().settle();
    m1->presentViewController(inner, false);
    RunLoop::main().settle();
    takeLog();
    // Dismissing from inside the top layer's navigation asks its presenter (M1).
    inner->topViewController()->dismissViewController(false);
    RunLoop::main().settle();
    EXPECT_EQ(takeLog(), "M2.willDis M1.willApp M2.didDis M1.didApp");
    m1->presentViewController(inner, false);
    RunLoop::main().settle();
    takeLog();
    a->dismissViewController(true);  // only the visible top and the root get callbacks
    RunLoop::main().pump(1);
    EXPECT_EQ(takeLog(), "M2.willDis A.willApp M2.didDis A.didApp");
    EXPECT_EQ(m1->presentedViewController(), nullptr);
    EXPECT_EQ(window->subviews().size(), 1u);
}

}  // namespace
}  // namespace pf::testing
