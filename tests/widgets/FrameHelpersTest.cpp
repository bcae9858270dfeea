#include <functional>

#include "OverlayFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchSynth.h"
#include "widgets/ViewFrame.h"
#include "widgets/ZControl.h"

namespace {

using FrameHelpersTest = OverlayFixture;

TEST_F(FrameHelpersTest, GettersReadTheFrame) {
    pf::View v(pf::Rect(10, 20, 30, 40));
    EXPECT_EQ(ViewFrame::left(v), 10);
    EXPECT_EQ(ViewFrame::top(v), 20);
    EXPECT_EQ(ViewFrame::right(v), 40);
    EXPECT_EQ(ViewFrame::bottom(v), 60);
    EXPECT_EQ(ViewFrame::width(v), 30);
    EXPECT_EQ(ViewFrame::height(v), 40);
    EXPECT_EQ(ViewFrame::size(v), (pf::Size{30, 40}));
    EXPECT_EQ(ViewFrame::centerX(v), 25);
    EXPECT_EQ(ViewFrame::centerY(v), 40);
}

TEST_F(FrameHelpersTest, EachSetterChangesOneValue) {
    struct Case {
        const char* name;
        std::function<void(pf::View&)> set;
        pf::Rect expected;
    };
    // From (10, 20, 30, 40).
    const Case cases[] = {
        {"left", [](pf::View& v) { ViewFrame::setLeft(v, 5); }, {5, 20, 30, 40}},
        {"x", [](pf::View& v) { ViewFrame::setX(v, 5); }, {5, 20, 30, 40}},
        {"top", [](pf::View& v) { ViewFrame::setTop(v, 7); }, {10, 7, 30, 40}},
        {"y", [](pf::View& v) { ViewFrame::setY(v, 7); }, {10, 7, 30, 40}},
        {"right moves, keeps the width", [](pf::View& v) { ViewFrame::setRight(v, 100); }, {70, 20, 30, 40}},
        {"bottom moves, keeps the height", [](pf::View& v) { ViewFrame::setBottom(v, 100); }, {10, 60, 30, 40}},
        {"width keeps origin and height", [](pf::View& v) { ViewFrame::setWidth(v, 50); }, {10, 20, 50, 40}},
        {"height keeps origin and width", [](pf::View& v) { ViewFrame::setHeight(v, 15); }, {10, 20, 30, 15}},
        {"size keeps origin", [](pf::View& v) { ViewFrame::setSize(v, {1, 2}); }, {10, 20, 1, 2}},
        {"centre x moves", [](pf::View& v) { ViewFrame::setCenterX(v, 100); }, {85, 20, 30, 40}},
        {"centre y moves", [](pf::View& v) { ViewFrame::setCenterY(v, 100); }, {10, 80, 30, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pf::View v(pf::Rect(10, 20, 30, 40));
        c.set(v);
        EXPECT_EQ(v.frame(), c.expected);
    }
}

TEST_F(FrameHelpersTest, LabelFactoryAlignments) {
    const std::pair<int, pf::TextAlignment> alignments[] = {
        {0, pf::TextAlignment::Left},
        {1, pf::TextAlignment::Center},
        {2, pf::TextAlignment::Right},
        {7, pf::TextAlignment::Left},
    };
    for (const auto& [code, alignment] : alignments) {
        auto label = ZControl::createLabelWithFrame({1, 2, 100, 20}, pf::Font::system(14), "积分", pf::Color::red(),
                                                    pf::Color::white(), code);
        EXPECT_EQ(label->textAlignment(), alignment) << code;
        EXPECT_EQ(label->frame(), pf::Rect(1, 2, 100, 20));
        EXPECT_EQ(label->text(), "积分");
        EXPECT_EQ(label->font(), pf::Font::system(14));
        EXPECT_EQ(label->textColor(), pf::Color::red());
        EXPECT_EQ(label->backgroundColor, pf::Color::white());
    }
}

// A screen-like object that owns a button wired to itself.
struct TapTarget {
    int taps = 0;
    void tapped(pf::Control&) { ++taps; }
};

TEST_F(FrameHelpersTest, ViewImageAndButtonFactories) {
    auto view = ZControl::createViewWithFrame({0, 0, 10, 10}, pf::Color::gray());
    EXPECT_EQ(view->backgroundColor, pf::Color::gray());

    auto image = ZControl::createImageViewWithFrame({0, 0, 40, 40}, "common_tips_ok");
    ASSERT_TRUE(image->image());
    EXPECT_EQ(image->image()->name(), "common_tips_ok");
    EXPECT_EQ(ZControl::createImageViewWithFrame({0, 0, 40, 40}, "")->image(), nullptr);

    auto target = std::make_shared<TapTarget>();
    auto button = ZControl::createButtonWithFrame({20, 100, 120, 40}, "common_tips_failed", target, &TapTarget::tapped,
                                                  "确定", pf::Color::white(), pf::Font::boldSystem(15));
    EXPECT_EQ(button->buttonType(), pf::ButtonType::Custom);
    ASSERT_TRUE(button->currentBackgroundImage());
    EXPECT_EQ(button->currentBackgroundImage()->name(), "common_tips_failed");
    EXPECT_EQ(button->currentTitle(), "确定");
    EXPECT_EQ(button->currentTitleColor(), pf::Color::white());
    EXPECT_EQ(button->titleLabel()->font(), pf::Font::boldSystem(15));
    driver.window()->addSubview(button);
    ASSERT_TRUE(pf::TouchSynth::tapView(button));
    EXPECT_EQ(target->taps, 1);

    // The button does not keep its target alive.
    std::weak_ptr<TapTarget> weak = target;
    target.reset();
    EXPECT_TRUE(weak.expired());

    auto plain = ZControl::createButtonWithFrame({0, 0, 50, 20}, "", "取消", pf::Color::black(), pf::Font::system(14));
    EXPECT_EQ(plain->currentBackgroundImage(), nullptr);
    EXPECT_EQ(plain->actionCount(pf::ControlEvents::AllEvents), 0u);
}

}  // namespace
