#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/Animation.h"

using namespace pf;

TEST_F(UiTest, AnimationAppliesAtOnceAndCompletesOnTheClock) {
    double t0 = Clock::now();
    auto v = add(std::make_shared<View>(), Rect(0, 0, 10, 10));
    std::vector<std::pair<std::string, double>> done;
    auto finish = [&](const char* name) {
        return [&, name](bool finished) {
            EXPECT_TRUE(finished);
            done.push_back({name, Clock::now() - t0});
        };
    };
    animate(0.5, [&] {
        v->alpha = 0;
        animate(0.1, [&] { v->setCenter({100, 100}); }, finish("nested"));
    }, finish("outer"));
    animate(0.2, 0.1, AnimationOptions::CurveEaseOut, [] {}, finish("delayed"));
    animateWithSpring(0.3, 0, 0.7, 0, AnimationOptions::None, [] {}, finish("spring"));
    shake(v, 16, 0.1, 2, finish("shake"));  // on the layer only: the model keeps its values
    EXPECT_EQ(v->alpha, 0);  // the end state is there at once
    EXPECT_EQ(v->center(), (Point{100, 100}));
    EXPECT_EQ(animationsInFlight(), 5);
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(animationKeys(*v), (std::vector<std::string>{"shake"}));
    ASSERT_TRUE(animationForKey(*v, "shake"));
    EXPECT_EQ(animationForKey(*v, "shake")->keyPath, "transform.translation.x");

    pump(0.49);
    EXPECT_EQ(done.size(), 4u);
    pump(0.01);
    std::vector<std::pair<std::string, double>> expected{
        {"nested", 0.1}, {"shake", 0.2}, {"delayed", 0.3}, {"spring", 0.3}, {"outer", 0.5}};
    ASSERT_EQ(done.size(), expected.size());
    for (size_t i = 0; i < done.size(); ++i) {
        EXPECT_EQ(done[i].first, expected[i].first);
        EXPECT_NEAR(done[i].second, expected[i].second, 1e-6);  // clock resolution at 2026
    }
    EXPECT_EQ(animationsInFlight(), 0);
    EXPECT_TRUE(animationKeys(*v).empty());  // removed on completion
}

TEST_F(UiTest, KeyframeAnimationsAreReplacedAndRemovedByKey) {
    auto v = add(std::make_shared<View>(), Rect(0, 0, 10, 10));
    std::vector<bool> results;
    auto record = [&](bool finished) { results.push_back(finished); };
    shake(v, 16, 0.1, 2, record);
    shake(v, 16, 0.1, 2, record);  // same key: the first one stops
    addAnimation(v, "pulse", {"opacity", {1, 0.5, 1}, 1, HUGE_VAL}, record);
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_EQ(animationKeys(*v), (std::vector<std::string>{"shake", "pulse"}));
    pump(10);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(animationKeys(*v), (std::vector<std::string>{"pulse"}));  // repeats forever
    removeAllAnimations(*v);
    EXPECT_EQ(results, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(animationsInFlight(), 0);
}

TEST_F(UiTest, ZeroDurationAndDisabledAnimationsCompleteOnTheNextTurn) {
    int done = 0;
    animate(0, [] {}, [&](bool) { ++done; });
    EXPECT_EQ(done, 0);
    RunLoop::main().settle();
    EXPECT_EQ(done, 1);

    performWithoutAnimation([&] { animate(3, [] {}, [&](bool) { ++done; }); });
    RunLoop::main().settle();
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(areAnimationsEnabled());

    // A repeating animation never completes; a reset drops what is pending.
    animate(1, 0, AnimationOptions::Repeat | AnimationOptions::Autoreverse, [] {}, [&](bool) { ++done; });
    animate(1, [] {}, [&](bool) { ++done; });
    resetAll();
    Clock::useVirtual();
    pump(5);
    EXPECT_EQ(done, 2);
}

TEST_F(UiTest, TransitionFromViewSwapsInPlace) {
    auto parent = add(std::make_shared<View>(), Rect(0, 0, 100, 100));
    auto a = std::make_shared<View>(), b = std::make_shared<View>(), c = std::make_shared<View>();
    parent->addSubview(a);
    parent->addSubview(c);
    bool done = false;
    transitionFromView(a, b, 0.3, AnimationOptions::TransitionCrossDissolve, [&](bool) { done = true; });
    ASSERT_EQ(parent->subviews().size(), 2u);
    EXPECT_EQ(parent->subviews()[0], b);
    EXPECT_EQ(a->superview(), nullptr);
    pump(0.3);
    EXPECT_TRUE(done);
}
