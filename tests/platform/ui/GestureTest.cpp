#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/LongPressGestureRecognizer.h"
#include "platform/ui/PanGestureRecognizer.h"
#include "platform/ui/SwipeGestureRecognizer.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Touch.h"
#include "platform/ui/TouchSynth.h"

using namespace pf;

namespace {

// A view that records the touches it receives.
struct TouchLog : View {
    std::vector<std::string> log;
    void touchesBegan(const std::vector<std::shared_ptr<Touch>>&) override { log.push_back("began"); }
    void touchesMoved(const std::vector<std::shared_ptr<Touch>>&) override {
        if (log.empty() || log.back() != "moved") log.push_back("moved");
    }
    void touchesEnded(const std::vector<std::shared_ptr<Touch>>&) override { log.push_back("ended"); }
    void touchesCancelled(const std::vector<std::shared_ptr<Touch>>&) override { log.push_back("cancelled"); }
};

class GestureTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        card = add(std::make_shared<TouchLog>(), Rect(0, 0, 375, 600));
    }
    double elapsed() const { return Clock::now() - start; }

    std::shared_ptr<TouchLog> card;
    double start = Clock::now();
};

}  // namespace

TEST_F(GestureTest, SingleTapWaitsUntilTheDoubleTapFails) {
    int singles = 0, doubles = 0;
    auto single = std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++singles; });
    auto twice = std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++doubles; });
    twice->numberOfTapsRequired = 2;
    single->requireToFail(twice);
    card->addGestureRecognizer(single);
    card->addGestureRecognizer(twice);

    TouchSynth::tap(window, {100, 100});
    EXPECT_EQ(singles, 0);  // held back while a second tap may come
    pump(0.3);
    EXPECT_EQ(singles, 0);
    pump(0.1);
    EXPECT_EQ(singles, 1);
    EXPECT_EQ(doubles, 0);

    TouchSynth::doubleTap(window, {100, 100});
    pump(1);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(singles, 1);

    // The second tap too far from the first: no double tap, the first tap counts as a single.
    TouchSynth::tap(window, {100, 100});
    pump(0.05);
    TouchSynth::tap(window, {300, 400});
    pump(1);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(singles, 2);

    // Without the dependency a single tap is immediate, and takes the touch from the view.
    auto plain = std::make_shared<TouchLog>();
    add(plain, Rect(0, 0, 50, 50));
    int plainTaps = 0;
    plain->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++plainTaps; }));
    TouchSynth::tap(window, {10, 10});
    EXPECT_EQ(plainTaps, 1);
    EXPECT_EQ(plain->log, (std::vector<std::string>{"began", "cancelled"}));
}

TEST_F(GestureTest, PanReportsTranslationAndVelocity) {
    auto pan = std::make_shared<PanGestureRecognizer>();
    std::vector<GestureState> states;
    auto piece = std::make_shared<View>(Rect(100, 100, 40, 40));
    card->addSubview(piece);  // touches on it go up to the card
    Point finalTranslation, velocity;
    pan->addAction([&](GestureRecognizer& g) {
        auto& p = static_cast<PanGestureRecognizer&>(g);
        states.push_back(p.state());
        finalTranslation = p.translationInView(card.get());
        velocity = p.velocityInView(card.get());
    });
    card->addGestureRecognizer(pan);

    TouchSynth::drag(window, {100, 100}, {160, 140}, 6, 0.3);
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states.front(), GestureState::Began);
    EXPECT_EQ(states.back(), GestureState::Ended);
    EXPECT_EQ(finalTranslation, (Point{60, 40}));
    EXPECT_NEAR(velocity.x, 10 / 0.05, 1e-2);  // clock resolution
    EXPECT_NEAR(velocity.y, (40.0 / 6) / 0.05, 1e-2);
    // The recogniser took the touch from the view once it began.
    EXPECT_EQ(card->log, (std::vector<std::string>{"began", "cancelled"}));

    // The usual handler: move the view by the translation and zero it each time.
    pan->addAction([&](GestureRecognizer& g) {
        auto& p = static_cast<PanGestureRecognizer&>(g);
        Point t = p.translationInView(card.get());
        piece->setCenter({piece->center().x + t.x, piece->center().y + t.y});
        p.setTranslation({0, 0}, card.get());
    });
    TouchSynth::drag(window, {100, 100}, {130, 80}, 5, 0.2);
    EXPECT_EQ(piece->center(), (Point{150, 100}));

    // A short move is no pan; with cancelsTouchesInView off the view keeps its touches.
    states.clear();
    card->log.clear();
    pan->cancelsTouchesInView = false;
    TouchSynth::drag(window, {100, 100}, {105, 100}, 2, 0.1);
    EXPECT_TRUE(states.empty());
    TouchSynth::drag(window, {100, 100}, {200, 100}, 2, 0.1);
    EXPECT_EQ(card->log, (std::vector<std::string>{"began", "moved", "ended", "began", "moved", "ended"}));
}

TEST_F(GestureTest, LongPressBeginsAfterItsDurationOnTheClock) {
    std::vector<std::pair<GestureState, double>> seen;
    auto lp = std::make_shared<LongPressGestureRecognizer>(
        [&](GestureRecognizer& g) { seen.push_back({g.state(), elapsed()}); });
    card->addGestureRecognizer(lp);

    TouchSynth::longPress(window, {50, 50}, 0.4);
    EXPECT_TRUE(seen.empty());
    start = Clock::now();
    TouchSynth::longPress(window, {50, 50}, 0.8);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, GestureState::Began);
    EXPECT_NEAR(seen[0].second, 0.5, 1e-6);
    EXPECT_EQ(seen[1].first, GestureState::Ended);
    EXPECT_EQ(lp->state(), GestureState::Possible);  // reset for the next press
}

TEST_F(GestureTest, ALongPressThatMovesAfterItBeganReportsEachMove) {
    std::vector<std::pair<GestureState, Point>> seen;
    auto lp = std::make_shared<LongPressGestureRecognizer>(
        [&](GestureRecognizer& g) { seen.push_back({g.state(), g.locationIn(window.get())}); });
    card->addGestureRecognizer(lp);
    TouchSynth::longPressDrag(window, {50, 50}, {110, 90}, 0.6, 2, 0.2);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].first, GestureState::Began);
    EXPECT_EQ(seen[0].second, Point(50, 50));
    EXPECT_EQ(seen[1].first, GestureState::Changed);
    EXPECT_EQ(seen[2].second, Point(110, 90));
    EXPECT_EQ(seen[3].first, GestureState::Ended);
}

TEST_F(GestureTest, SwipeOnlyInItsDirection) {
    struct Case {
        SwipeDirection allowed;
        Point to;
        bool fires;
    } cases[] = {
        {SwipeDirection::Right, {250, 300}, true},
        {SwipeDirection::Right, {50, 300}, false},
        {SwipeDirection::Left | SwipeDirection::Up, {150, 200}, true},
        {SwipeDirection::Down, {240, 380}, false},  // too far across
    };
    for (auto& c : cases) {
        auto v = add(std::make_shared<View>(), Rect(0, 0, 375, 600));
        int fired = 0;
        auto swipe = std::make_shared<SwipeGestureRecognizer>([&](GestureRecognizer&) { ++fired; });
        swipe->direction = c.allowed;
        v->addGestureRecognizer(swipe);
        TouchSynth::drag(window, {150, 300}, c.to, 5, 0.1);
        EXPECT_EQ(fired, c.fires ? 1 : 0) << c.to.x << "," << c.to.y;
        v->removeFromSuperview();
    }
}

TEST_F(GestureTest, TapOnACardLeavesItsButtonsAlone) {
    int cardTaps = 0, buttonTaps = 0;
    card->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++cardTaps; }));
    auto button = std::make_shared<Button>(Rect(20, 20, 100, 40));
    card->addSubview(button);
    button->addAction([&](Control&) { ++buttonTaps; }, ControlEvents::TouchUpInside);

    TouchSynth::tapView(button);
    EXPECT_EQ(buttonTaps, 1);
    EXPECT_EQ(cardTaps, 0);
    TouchSynth::tap(window, {300, 300});
    EXPECT_EQ(cardTaps, 1);

    // A disabled recogniser sees nothing; a vetoed one fails.
    auto* tap = card->gestureRecognizers()[0].get();
    tap->enabled = false;
    TouchSynth::tap(window, {300, 300});
    tap->enabled = true;
    tap->shouldBegin = [](GestureRecognizer&) { return false; };
    TouchSynth::tap(window, {300, 300});
    EXPECT_EQ(cardTaps, 1);
}

TEST_F(GestureTest, TouchesGoUpTheResponderChainAndSkipHiddenViews) {
    auto child = std::make_shared<View>(Rect(10, 10, 50, 50));  // no touch handling of its own
    card->addSubview(child);
    auto cover = add(std::make_shared<TouchLog>(), Rect(0, 0, 100, 100));
    cover->hidden = true;
    TouchSynth::tap(window, {20, 20});
    EXPECT_EQ(card->log, (std::vector<std::string>{"began", "ended"}));
    EXPECT_TRUE(cover->log.empty());
    EXPECT_FALSE(TouchSynth::tapView(cover));
}
