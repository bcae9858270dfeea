// Pictures of view trees: colours, alpha, corners, borders, clipping, text, images, windows,
// and that drawing leaves the views as they were.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/controllers/AlertView.h"
#include "platform/draw/Amounts.h"
#include "platform/draw/Contrast.h"
#include "platform/draw/Snapshot.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/Sandbox.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/RunLoop.h"
#include "platform/lists/ScrollView.h"
#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

using pf::Bitmap;
using pf::Color;
using pf::Rect;

namespace {

class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::resetAll();
        pf::Clock::useVirtual();
    }
    void TearDown() override { pf::resetAll(); }

    template <class V>
    static std::shared_ptr<V> add(const std::shared_ptr<pf::View>& parent, std::shared_ptr<V> v, const Rect& frame,
                                  Color background = Color::clear()) {
        v->setFrame(frame);
        v->backgroundColor = background;
        parent->addSubview(v);
        return v;
    }
    static std::shared_ptr<pf::View> view() { return std::make_shared<pf::View>(); }
    static std::shared_ptr<pf::View> root(double w, double h) {
        auto r = std::make_shared<pf::View>(Rect(0, 0, w, h));
        r->backgroundColor = Color::white();
        return r;
    }
};

// 0xRRGGBBAA of a pixel at a point (scale 2).
uint32_t at(const Bitmap& b, double x, double y) { return b.pixel(int(x * 2), int(y * 2)); }

bool near(uint32_t a, uint32_t b, int tolerance = 3) {
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
    }
    return true;
}

std::string hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", v);
    return buf;
}

// Pixels (in pixel coordinates) whose darkest channel is below `limit`.
std::vector<std::pair<int, int>> inked(const Bitmap& b, int limit = 128) {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < b.height; ++y) {
        for (int x = 0; x < b.width; ++x) {
            uint32_t p = b.pixel(x, y);
            int m = std::min({int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF)});
            if (m < limit) out.emplace_back(x, y);
        }
    }
    return out;
}

TEST_F(DrawTest, ViewTreeColoursAlphaCornersBordersClippingAndHiddenViews) {
    auto r = root(200, 200);
    // Alpha of a view over its parent, and of an ancestor over a whole subtree.
    auto blue = add(r, view(), Rect(0, 0, 50, 50), Color::blue());
    add(blue, view(), Rect(10, 10, 20, 20), Color::red())->alpha = 0.5;
    auto faded = add(r, view(), Rect(50, 0, 50, 50));
    faded->alpha = 0.5;
    add(faded, view(), Rect(0, 0, 50, 50), Color::green());
    // A rounded corner shows the parent through it.
    add(r, view(), Rect(100, 0, 40, 40), Color::black())->layer().cornerRadius = 10;
    // A border is drawn inside the edge, over the background.
    auto bordered = add(r, view(), Rect(150, 0, 40, 40), Color::white());
    bordered->layer().borderWidth = 2;
    bordered->layer().borderColor = Color::red();
    // Clipping cuts a child that reaches outside; without it the child shows.
    auto clip = add(r, view(), Rect(0, 60, 20, 20), Color::green());
    clip->clipsToBounds = true;
    add(clip, view(), Rect(10, 10, 30, 30), Color::red());
    auto noClip = add(r, view(), Rect(50, 60, 20, 20), Color::green());
    add(noClip, view(), Rect(10, 10, 30, 30), Color::red());
    // A hidden view hides its subtree; a rounded clipping view clips its children round.
    auto hidden = add(r, view(), Rect(100, 60, 40, 40), Color::black());
    hidden->hidden = true;
    add(hidden, view(), Rect(0, 0, 20, 20), Color::blue());
    auto roundClip = add(r, view(), Rect(150, 60, 40, 40), Color::blue());
    roundClip->layer().cornerRadius = 15;
    roundClip->layer().masksToBounds = true;
    add(roundClip, view(), Rect(0, 0, 40, 40), Color::red());
    // A scroll view shows its content moved by the offset (its bounds origin), clipped.
    auto scroll = add(r, std::make_shared<pf::ScrollView>(), Rect(0, 120, 60, 40), Color::white());
    add(scroll, view(), Rect(0, 40, 60, 20), Color::red());
    add(scroll, view(), Rect(0, 100, 60, 20), Color::blue());
    scroll->setContentOffset({0, 30});
    // A rotated view is drawn turned about its centre.
    auto turned = add(r, view(), Rect(100, 130, 60, 10), Color::black());
    turned->setTransform(pf::AffineTransform::rotation(M_PI / 2));

    Bitmap b = pf::drawView(*r, 2);
    ASSERT_EQ(b.width, 400);
    ASSERT_EQ(b.height, 400);
    struct Case {
        const char* what;
        double x, y;
        uint32_t rgba;
    } cases[] = {
        {"background", 5, 5, 0x0000FFFF},
        {"half red over blue", 20, 20, 0x800080FF},
        {"faded parent: green at half over white", 75, 25, 0x80FF80FF},
        {"inside the rounded view", 120, 20, 0x000000FF},
        {"rounded corner shows the parent", 100.5, 0.5, 0xFFFFFFFF},
        {"border pixel", 150.5, 20, 0xFF0000FF},
        {"inside the border", 170, 20, 0xFFFFFFFF},
        {"clipped child inside its parent", 15, 75, 0xFF0000FF},
        {"clipped child outside its parent", 35, 95, 0xFFFFFFFF},
        {"unclipped child outside its parent", 85, 95, 0xFF0000FF},
        {"hidden view", 120, 90, 0xFFFFFFFF},
        {"hidden view's subview", 105, 65, 0xFFFFFFFF},
        {"rounded clip cuts the child's corner", 150.5, 60.5, 0xFFFFFFFF},
        {"rounded clip keeps the child's middle", 170, 80, 0xFF0000FF},
        {"scrolled content moved up by the offset", 30, 135, 0xFF0000FF},
        {"scrolled-away area above the content", 30, 125, 0xFFFFFFFF},
        {"content below the scroll view clipped", 30, 192, 0xFFFFFFFF},
        {"rotated view: along its new length", 130, 110, 0x000000FF},
        {"rotated view: where it lay before turning", 105, 135, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(near(at(b, c.x, c.y), c.rgba)) << c.what << ": " << hex(at(b, c.x, c.y));
    }
}

// A view's own drawing: a filled triangle covers what lies inside it and nothing outside.
TEST_F(DrawTest, OwnDrawingFillsAPolygon) {
    struct Triangle : pf::View {
        void draw(pf::DrawContext& ctx) const override {
            ctx.fillPolygon({{10, 10}, {90, 10}, {10, 90}}, Color::red());
        }
    };
    auto r = root(100, 100);
    add(r, std::make_shared<Triangle>(), Rect(0, 0, 100, 100));
    Bitmap b = pf::drawView(*r, 2);
    EXPECT_TRUE(near(at(b, 20, 20), 0xFF0000FF)) << hex(at(b, 20, 20));
    EXPECT_TRUE(near(at(b, 45, 40), 0xFF0000FF)) << hex(at(b, 45, 40));
    EXPECT_TRUE(near(at(b, 60, 60), 0xFFFFFFFF)) << "beyond the long side: " << hex(at(b, 60, 60));
    EXPECT_TRUE(near(at(b, 5, 50), 0xFFFFFFFF)) << hex(at(b, 5, 50));
}

TEST_F(DrawTest, LabelTextStaysInsideItsFrameAndFollowsTheAlignment) {
    struct Case {
        pf::TextAlignment alignment;
        double minX, maxX;  // where the ink's middle must be (points)
    } cases[] = {
        {pf::TextAlignment::Left, 20, 50},
        {pf::TextAlignment::Center, 65, 85},
        {pf::TextAlignment::Right, 100, 130},
    };
    for (const auto& c : cases) {
        auto r = root(150, 60);
        auto label = add(r, std::make_shared<pf::Label>(), Rect(20, 15, 110, 30));
        label->setText("登录1");
        label->setTextAlignment(c.alignment);
        Bitmap b = pf::drawView(*r, 2);
        auto ink = inked(b);
        ASSERT_FALSE(ink.empty());
        double sum = 0;
        for (auto [x, y] : ink) {
            EXPECT_TRUE(x >= 40 && x < 260 && y >= 30 && y < 90) << "ink outside the label at " << x << "," << y;
            sum += x;
        }
        double middle = sum / double(ink.size()) / 2;
        EXPECT_GT(middle, c.minX) << int(c.alignment);
        EXPECT_LT(middle, c.maxX) << int(c.alignment);
    }
}

TEST_F(DrawTest, EmojiTheTextFontLacksAreDrawnInColour) {
    // A box in the text's colour would be grey ink only; the emoji font paints in colour.
    for (const char* emoji : {"🐳", "🎉", "😀"}) {
        auto r = root(60, 40);
        auto label = add(r, std::make_shared<pf::Label>(), Rect(10, 5, 40, 30));
        label->setFont(pf::Font::system(20));
        label->setText(emoji);
        Bitmap b = pf::drawView(*r, 2);
        int coloured = 0;
        for (int y = 0; y < b.height; ++y) {
            for (int x = 0; x < b.width; ++x) {
                const uint32_t p = b.pixel(x, y);
                const int red = int(p >> 24), green = int((p >> 16) & 0xFF), blue = int((p >> 8) & 0xFF);
                if (std::max({red, green, blue}) - std::min({red, green, blue}) > 60) ++coloured;
            }
        }
        EXPECT_GT(coloured, 40) << emoji;
    }
}

TEST_F(DrawTest, LongSingleLineLabelIsCutInsideItsFrame) {
    auto r = root(150, 40);
    auto label = add(r, std::make_shared<pf::Label>(), Rect(10, 5, 60, 30));
    label->setText("会员积分会员积分会员积分会员积分");
    Bitmap b = pf::drawView(*r, 2);
    auto ink = inked(b);
    ASSERT_FALSE(ink.empty());
    for (auto [x, y] : ink) ASSERT_LT(x, 140) << "text runs past the label's right edge";
}

// What a text may leave out: no digit wherever the cut falls, no currency sign or unit of an amount,
// no unit that is the whole text; a name or a word may go.
TEST(CutFigures, NoDigitAndNoPartOfAnAmountOrAUnitIsLeftOut) {
    constexpr size_t kEnd = SIZE_MAX;
    const struct {
        const char* text;
        size_t from, to;  // the UTF-16 units left out
        bool cut;
    } cases[] = {
        {"￥10580", 3, kEnd, true},           // "￥10…"
        {"￥10580", 1, kEnd, true},           // "￥…"
        {"￥10580", 0, kEnd, true},           // "…"
        {"￥10580", 6, kEnd, false},          // whole
        {"可抵人民币300元", 4, kEnd, true},    // "可抵人民…": cut before its figure
        {"可抵人民币300元", 8, kEnd, true},    // "可抵人民币300…": the unit
        {"可抵人民币300元", 9, kEnd, false},
        {"136****4321", 8, kEnd, true},       // a masked number
        {"订单号:DEMO0001", 10, kEnd, true},  // a number that is no amount
        {"总价 ￥ 1801", 2, kEnd, true},      // "总价…"
        {"2元约值1000积分", 2, kEnd, true},   // "2元…"
        {"150000积分", 7, kEnd, true},        // half the unit after the figure
        {"积分", 0, kEnd, true},              // a unit of its own
        {"元", 0, kEnd, true},
        {"积分明细", 0, kEnd, false},         // a word, not a unit
        {"北京国贸大酒店", 3, kEnd, false},    // a name
        {"满300减30 限时", 7, kEnd, false},   // the blank aside, only a word goes
        {"１２月", 1, kEnd, true},            // a full-width digit
        {"-￥20 起", 0, 1, true},             // the sign cut off at the left
        {"大床房 ￥438", 0, 2, false},        // "大床" cut off at the left
        {"第一行 1\n第二行", 4, 5, true},     // a digit on the part of a line clipped off
        {"第一行 1\n第二行", 6, kEnd, false}, // a line without figures not drawn
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pf::cutsAFigure(c.text, c.from, c.to), c.cut) << c.text << " without " << c.from << "-" << c.to;
    }
    EXPECT_TRUE(pf::cutsAFigure("136****4321", 8));  // drawn up to an index: the rest left out
    EXPECT_FALSE(pf::cutsAFigure("136****4321", 11));
}

// The picture lists each text that leaves out part of a figure, as it shows: shortened with "…",
// cut off by its own side or an ancestor's, or with lines not drawn. A label that holds its text, a
// name cut short and a line clipped away are not listed.
TEST_F(DrawTest, APictureListsTheTextsDrawnWithoutPartOfAFigure) {
    auto r = root(320, 300);
    const auto label = [&](const char* text, const Rect& frame, pf::View* parent = nullptr) {
        auto l = add(parent ? parent->self() : r, std::make_shared<pf::Label>(), frame);
        l->setFont(pf::Font::system(15));
        l->setText(text);
        return l;
    };
    label("￥10580", Rect(10, 10, 42, 20));  // 15 × (1 + 5 × 0.55) = 56 points wide: "￥1…" fits
    label("￥1240", Rect(10, 40, 100, 20));         // fits
    label("北京国贸大酒店 ￥438", Rect(10, 70, 60, 20));  // cut before its figure
    label("北京国贸大酒店", Rect(10, 100, 60, 20));       // a name cut: no figure left out
    auto list = add(r, std::make_shared<pf::View>(), Rect(10, 120, 300, 40));
    list->clipsToBounds = true;
    // A row scrolled nearly out of its list: its figure lies above the list.
    auto row = add(list, std::make_shared<pf::View>(), Rect(0, -40, 300, 50));
    label("￥99999", Rect(0, 0, 30, 20), row.get());
    label("积分", Rect(10, 170, 20, 20));  // the unit in half its width
    // Clipped at its own side, and at the side of a box that clips: 136****43 fit in 70 points.
    label("136****4321", Rect(100, 170, 70, 20))->setLineBreakMode(pf::LineBreakMode::Clip);
    auto box = add(r, std::make_shared<pf::View>(), Rect(100, 200, 70, 20));
    box->clipsToBounds = true;
    label("138****5678", Rect(0, 0, 200, 20), box.get());
    // Two lines of three: the third, with its figure, is not drawn.
    auto lines = label("第一行\n第二行\n合计 300", Rect(10, 230, 100, 40));
    lines->numberOfLines = 2;
    lines->setLineBreakMode(pf::LineBreakMode::WordWrap);
    const Bitmap b = pf::drawView(*r, 2);
    EXPECT_EQ(b.cutAmounts, (std::vector<std::string>{
                                "\"￥10580\" drawn as \"￥1…\"",
                                "\"北京国贸大酒店 ￥438\" drawn as \"北京国…\"",
                                "\"积分\" drawn as \"…\"",
                                "\"136****4321\" drawn as \"136****43\"",
                                "\"138****5678\" drawn as \"138****56\"",
                                "\"第一行\n第二行\n合计 300\" drawn as \"第二行\"",
                            }));
}

// Where a text is cut decides: the edge of what shows of a list (a scroll view's bounds as scrolled,
// within what clips it), at a side on an axis the list scrolls on, short of the end of what it can be
// scrolled to show (its content with its insets), is a scroll position and leaves nothing out; a
// list's side on an axis it does not scroll on, its content's end, the picture's edge beside a table,
// the label's own frame or a box that clips cuts, at any side, in a list or not. An opaque bar laid
// over a list's text is a scroll position only where a side of it lies over the text on an axis the
// list scrolls on and the list can scroll the text out from under it. Each axis goes by the innermost
// list that scrolls on it. Each case draws "￥2022" in a 100 × 40 window onto its container at (100,
// 100), its label and the bar placed in that window's points.
TEST_F(DrawTest, AListsOwnEdgeIsAScrollPositionAndEveryOtherCutIsListed) {
    enum class In {
        List,          // a scroll view scrolled by (100, 100), scrolling both ways
        Down,          // a scroll view scrolled by (0, 100), scrolling only up and down
        Across,        // a scroll view scrolled by (100, 0), scrolling only across
        AcrossInDown,  // an across one 100 × 80, at (0, 100) in a down one (both as above)
        Still,         // a List whose scrolling is turned off
        TableRow,      // a table as wide as the picture at (0, 100), the label in its first row's points
        Box,           // a box that clips
        Label,         // nothing clips but the label itself
        BoxInList,     // a 60 × 30 box that clips at (10, 5), scrolling in a list (the label in its points)
        BoxAtListsSide,  // a 50 × 30 box that clips at (50, 5), its right side on the list's (as above)
        ListInBox,     // a list 200 × 80 in a box that clips at 100 × 40: what shows of the list ends there
        BoxInListInBox,  // that list holding a 150 × 60 box that clips at (0, 0), past what shows of it
        DownAtTop,     // a Down list not scrolled: at the start of its content
        DownAtEnd,     // a Down list scrolled by (0, 360): at the end of its content
        Short,         // a list whose content (100 × 30) is shorter than it
        Insets,        // a list as large as its content, its insets 18 above it and 30 below: not scrolled
        DownPastDownsEnd,  // a DownAtEnd list holding a down one 100 × 40 at (0, 380), past its content's
                           // end, that list's content 100 × 100 not scrolled
        DownInDown,    // a Down list holding, at (0, 100), a Down one 100 × 40 (the bar lies in the outer)
        AcrossInAcross,  // an Across list holding, at (100, 0), an Across one 100 × 40
        DownInDownAtEnd,  // DownInDown, the outer list's content ending at the inner one's bottom (at its
                          // end), the inner one at its start: the outer can scroll neither way further
        DownInAcross,  // an Across list holding, at (100, 0), a list 200 × 40 scrolled by (0, 100), scrolling
                       // only up and down
    };
    const struct {
        const char* name;
        In in;
        Rect frame;  // the label, in the window's points
        bool clipsItself;
        std::vector<std::string> cut;
        std::optional<Rect> bar = {};  // a white view laid over the window after the list
        std::vector<std::string> covered = {};
    } cases[] = {
        {"list, right edge", In::List, Rect(70, 10, 60, 20), false, {}},
        {"list, left edge", In::List, Rect(-25, 10, 60, 20), false, {}},
        {"list, top edge", In::List, Rect(10, -10, 60, 20), false, {}},
        {"list, bottom edge", In::List, Rect(10, 30, 60, 20), false, {}},
        {"vertical list, bottom edge", In::Down, Rect(10, 30, 60, 20), false, {}},
        {"horizontal list, right edge", In::Across, Rect(70, 10, 60, 20), false, {}},
        {"horizontal list in a vertical one, past the bottom of that", In::AcrossInDown, Rect(10, 30, 60, 20), false,
         {}},
        {"list past a box, right", In::ListInBox, Rect(70, 10, 60, 20), false, {}},
        {"list past a box, bottom", In::ListInBox, Rect(10, 30, 60, 20), false, {}},
        {"box in a list past a box, bottom", In::BoxInListInBox, Rect(10, 30, 60, 20), false, {}},
        {"box, right side", In::Box, Rect(70, 10, 60, 20), false, {"\"￥2022\" drawn as \"￥2\""}},
        {"box, left side", In::Box, Rect(-25, 10, 60, 20), false, {"\"￥2022\" drawn as \"22\""}},
        {"box, top side", In::Box, Rect(10, -10, 60, 20), false, {"\"￥2022\" drawn as \"\""}},
        {"box, bottom side", In::Box, Rect(10, 30, 60, 20), false, {"\"￥2022\" drawn as \"\""}},
        {"box, bottom side, a sliver above it", In::Box, Rect(10, 33, 60, 20), false, {"\"￥2022\" drawn as \"\""}},
        {"own frame, right side", In::Label, Rect(10, 10, 25, 20), false, {"\"￥2022\" drawn as \"￥\""}},
        {"own frame, top and bottom", In::Label, Rect(10, 17, 60, 6), true, {"\"￥2022\" drawn as \"\""}},
        {"box in a list, right side", In::BoxInList, Rect(20, 5, 60, 20), false, {"\"￥2022\" drawn as \"￥202\""}},
        {"box in a list, bottom side", In::BoxInList, Rect(0, 20, 60, 20), false, {"\"￥2022\" drawn as \"\""}},
        {"box in a list, its side on the list's", In::BoxAtListsSide, Rect(20, 5, 60, 20), false,
         {"\"￥2022\" drawn as \"￥2\""}},
        {"own frame in a list", In::List, Rect(10, 10, 25, 20), false, {"\"￥2022\" drawn as \"￥\""}},
        {"vertical list, right side", In::Down, Rect(70, 10, 60, 20), false, {"\"￥2022\" drawn as \"￥2\""}},
        {"vertical list, left side", In::Down, Rect(-25, 10, 60, 20), false, {"\"￥2022\" drawn as \"22\""}},
        {"list that does not scroll, bottom side", In::Still, Rect(10, 30, 60, 20), false, {"\"￥2022\" drawn as \"\""}},
        {"horizontal list, bottom side", In::Across, Rect(10, 30, 60, 20), false, {"\"￥2022\" drawn as \"\""}},
        {"table row, past the picture's right side", In::TableRow, Rect(280, 10, 80, 20), false,
         {"\"￥2022\" drawn as \"￥202\""}},
        {"table row, past the picture's left side", In::TableRow, Rect(-25, 10, 60, 20), false,
         {"\"￥2022\" drawn as \"22\""}},
        // The end of what a list can be scrolled to show: past it, a text is cut.
        {"vertical list at its end, past the content's end", In::DownAtEnd, Rect(10, 30, 60, 20), false,
         {"\"￥2022\" drawn as \"\""}},
        {"vertical list at its end, past the top", In::DownAtEnd, Rect(10, -10, 60, 20), false, {}},
        {"vertical list at its start, past the content's start", In::DownAtTop, Rect(10, -10, 60, 20), false,
         {"\"￥2022\" drawn as \"\""}},
        {"list shorter than it, past its content's end", In::Short, Rect(10, 30, 60, 20), false,
         {"\"￥2022\" drawn as \"\""}},
        {"list scrolling by its insets alone, past the bottom", In::Insets, Rect(10, 30, 60, 20), false, {}},
        {"list past its outer one's content end, within its own", In::DownPastDownsEnd, Rect(10, 30, 60, 20),
         false, {}},
        {"vertical list in a horizontal one, past the outer one's right side", In::DownInAcross,
         Rect(70, 10, 60, 20), false, {}},
        // The innermost list that scrolls toward the text on that axis decides, whatever holds it.
        {"vertical list in a vertical one, bottom edge", In::DownInDown, Rect(10, 30, 60, 20), false, {}},
        {"vertical list in a vertical one, top edge", In::DownInDown, Rect(10, -10, 60, 20), false, {}},
        {"horizontal list in a horizontal one, right edge", In::AcrossInAcross, Rect(70, 10, 60, 20), false, {}},
        {"horizontal list in a horizontal one, left edge", In::AcrossInAcross, Rect(-25, 10, 60, 20), false, {}},
        {"vertical list in a vertical one at its end, bottom edge", In::DownInDownAtEnd, Rect(10, 30, 60, 20),
         false, {}},
        {"vertical list at its start in a vertical one, top edge", In::DownInDownAtEnd, Rect(10, -10, 60, 20),
         false, {"\"￥2022\" drawn as \"\""}},
        // A bar over a list's text (its glyphs lie 15.4 to 26.7 points down the window at y 10).
        {"bar over a vertical list's top, the list scrolled", In::Down, Rect(10, 10, 60, 20), false, {},
         Rect(0, 0, 100, 18)},
        {"bar over all but a sliver of a vertical list's text, the list scrolled", In::Down, Rect(10, 10, 60, 20),
         false, {}, Rect(0, 0, 100, 26.5)},
        {"bar over a vertical list's top, the list at its start", In::DownAtTop, Rect(10, 10, 60, 20), false, {},
         Rect(0, 0, 100, 18), {"\"￥2022\" under View at 100,100 100x18"}},
        {"bar over a vertical list's bottom, the list at its end", In::DownAtEnd, Rect(10, 15, 60, 20), false, {},
         Rect(0, 25, 100, 15), {"\"￥2022\" under View at 100,125 100x15"}},
        {"panel over a vertical list's right part", In::Down, Rect(10, 10, 60, 20), false, {}, Rect(40, 0, 60, 40),
         {"\"￥2022\" under View at 140,100 60x40"}},
        {"panel over a horizontal list's right part", In::Across, Rect(10, 10, 60, 20), false, {},
         Rect(40, 0, 60, 40)},
        {"bar over a horizontal list's top", In::Across, Rect(10, 10, 60, 20), false, {}, Rect(0, 0, 100, 18),
         {"\"￥2022\" under View at 100,100 100x18"}},
        {"bar over a list that does not scroll", In::Still, Rect(10, 10, 60, 20), false, {}, Rect(0, 0, 100, 18),
         {"\"￥2022\" under View at 100,100 100x18"}},
        {"bar over a list scrolling by its insets alone", In::Insets, Rect(10, 10, 60, 20), false, {},
         Rect(0, 0, 100, 18)},
        {"bar in a vertical list over one in it", In::DownInDown, Rect(10, 10, 60, 20), false, {},
         Rect(0, 0, 100, 18)},
        {"bar in a vertical list at its end over the bottom of one in it", In::DownInDownAtEnd, Rect(10, 15, 60, 20),
         false, {}, Rect(0, 25, 100, 15)},
        {"panel over a vertical list in a horizontal one", In::DownInAcross, Rect(40, 10, 60, 20), false, {},
         Rect(60, 0, 40, 40)},
        {"bar over a horizontal list in a vertical one, that one scrolled", In::AcrossInDown, Rect(10, 10, 60, 20),
         false, {}, Rect(0, 0, 100, 18)},
    };
    struct Rows : pf::TableViewDataSource {
        long numberOfRowsInSection(pf::TableView&, long) override { return 10; }
        std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) override {
            return std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "row");
        }
    };
    const auto rows = std::make_shared<Rows>();
    for (const auto& c : cases) {
        auto r = root(320, 240);
        std::shared_ptr<pf::View> parent;
        Rect frame = c.frame;
        // The bar's container, and where the window lies in it.
        std::shared_ptr<pf::View> barParent = r;
        pf::Point window{100, 100};
        const auto list = [&](const std::shared_ptr<pf::View>& under, const Rect& at, pf::Size content = {400, 400},
                              std::optional<pf::Point> scrolled = {}) {
            auto l = add(under, std::make_shared<pf::ScrollView>(), at);
            l->setContentSize(content);
            const pf::Point offset = scrolled.value_or(
                pf::Point{content.width > at.width() ? 100.0 : 0, content.height > at.height() ? 100.0 : 0});
            l->setContentOffset(offset);
            frame = frame.offsetBy(offset.x, offset.y);
            return l;
        };
        const auto box = [&](const std::shared_ptr<pf::View>& under, const Rect& at) {
            auto b = add(under, view(), at);
            b->clipsToBounds = true;
            return b;
        };
        switch (c.in) {
            case In::List: parent = list(r, Rect(100, 100, 100, 40)); break;
            case In::Down: parent = list(r, Rect(100, 100, 100, 40), {100, 400}); break;
            case In::Across: parent = list(r, Rect(100, 100, 100, 40), {400, 40}); break;
            case In::Still:
                parent = list(r, Rect(100, 100, 100, 40));
                static_cast<pf::ScrollView&>(*parent).scrollEnabled = false;
                break;
            case In::AcrossInDown:
                parent = list(list(r, Rect(100, 100, 100, 40), {100, 400}), Rect(0, 100, 100, 80), {400, 80});
                frame = c.frame.offsetBy(100, 0);
                break;
            case In::TableRow: {
                auto table = add(r, std::make_shared<pf::TableView>(), Rect(0, 100, 320, 40));
                table->setDataSource(rows);
                table->reloadData();
                parent = table->visibleCells().front()->contentView();
                frame = c.frame;
                break;
            }
            case In::Box: parent = box(r, Rect(100, 100, 100, 40)); break;
            case In::Label:
                parent = r;
                frame = frame.offsetBy(100, 100);
                break;
            case In::BoxInList:
                parent = box(list(r, Rect(100, 100, 100, 40)), Rect(110, 105, 60, 30));
                frame = c.frame;
                break;
            case In::BoxAtListsSide:
                parent = box(list(r, Rect(100, 100, 100, 40)), Rect(150, 105, 50, 30));
                frame = c.frame;
                break;
            case In::ListInBox: parent = list(box(r, Rect(100, 100, 100, 40)), Rect(0, 0, 200, 80)); break;
            case In::BoxInListInBox:
                parent = box(list(box(r, Rect(100, 100, 100, 40)), Rect(0, 0, 200, 80)), Rect(100, 100, 150, 60));
                frame = c.frame;
                break;
            case In::DownAtTop: parent = list(r, Rect(100, 100, 100, 40), {100, 400}, pf::Point{0, 0}); break;
            case In::DownAtEnd: parent = list(r, Rect(100, 100, 100, 40), {100, 400}, pf::Point{0, 360}); break;
            case In::Short: parent = list(r, Rect(100, 100, 100, 40), {100, 30}); break;
            case In::Insets: {
                auto l = list(r, Rect(100, 100, 100, 40), {100, 40});
                l->setContentInset({.top = 18, .bottom = 30});
                parent = l;
                break;
            }
            case In::DownPastDownsEnd:
                parent = list(list(r, Rect(100, 100, 100, 40), {100, 400}, pf::Point{0, 360}), Rect(0, 380, 100, 40),
                              {100, 100}, pf::Point{0, 0});
                frame = c.frame.offsetBy(0, -20);
                break;
            case In::DownInDown:
                barParent = list(r, Rect(100, 100, 100, 40), {100, 400});
                window = {0, 100};
                parent = list(barParent, Rect(0, 100, 100, 40), {100, 400});
                frame = c.frame.offsetBy(0, 100);
                break;
            case In::AcrossInAcross:
                parent = list(list(r, Rect(100, 100, 100, 40), {400, 40}), Rect(100, 0, 100, 40), {400, 40});
                frame = c.frame.offsetBy(100, 0);
                break;
            case In::DownInDownAtEnd:
                barParent = list(r, Rect(100, 100, 100, 40), {100, 140});
                window = {0, 100};
                parent = list(barParent, Rect(0, 100, 100, 40), {100, 400}, pf::Point{0, 0});
                frame = c.frame;
                break;
            case In::DownInAcross:
                parent = list(list(r, Rect(100, 100, 100, 40), {400, 40}), Rect(100, 0, 200, 40), {200, 400});
                frame = c.frame.offsetBy(0, 100);
                break;
        }
        auto label = add(parent, std::make_shared<pf::Label>(), frame);
        label->setFont(pf::Font::system(15));
        label->setText("￥2022");
        label->setLineBreakMode(pf::LineBreakMode::Clip);
        label->clipsToBounds = c.clipsItself;
        if (c.bar) add(barParent, view(), c.bar->offsetBy(window.x, window.y), Color::white());
        const Bitmap b = pf::drawView(*r, 2);
        EXPECT_EQ(b.cutAmounts, c.cut) << c.name;
        EXPECT_EQ(b.coveredTexts, c.covered) << c.name;
    }
}

// Closing a clip, or a list, gives back the sides that cut as they were before it: a box that clips,
// drawn in a list after another box there, cuts its figure at its own side alone; a label past the
// picture's edge, drawn after a list that scrolls both ways, is cut there.
TEST_F(DrawTest, ClosingAClipOrAListRestoresTheSidesThatCut) {
    const struct {
        const char* name;
        bool inList;  // the box and the label in a list, else the label on the picture beside one
        std::vector<std::string> cut;
    } cases[] = {
        {"a box in a list after another", true, {"\"￥2022\" drawn as \"￥202\""}},
        {"past the picture's edge after a list", false, {"\"￥2022\" drawn as \"￥202\""}},
    };
    for (const auto& c : cases) {
        auto r = root(320, 240);
        auto list = add(r, std::make_shared<pf::ScrollView>(), Rect(0, 0, 320, 100));
        list->setContentSize({640, 400});
        add(list, view(), Rect(0, 0, 100, 40))->clipsToBounds = true;
        std::shared_ptr<pf::View> parent = r;
        Rect frame(280, 150, 80, 20);
        if (c.inList) {
            parent = add(list, view(), Rect(150, 50, 60, 30));
            parent->clipsToBounds = true;
            frame = Rect(20, 5, 60, 20);
        }
        auto label = add(parent, std::make_shared<pf::Label>(), frame);
        label->setFont(pf::Font::system(15));
        label->setText("￥2022");
        label->setLineBreakMode(pf::LineBreakMode::Clip);
        EXPECT_EQ(pf::drawView(*r, 2).cutAmounts, c.cut) << c.name;
    }
}

// Tables scrolled so that rows lie partly above their top and below their bottom: a row's figure cut
// by the table's edge is at a scroll position, even half out; a row shortened with "…" is cut, even
// with only a sliver of it in view (its middle out).
TEST_F(DrawTest, RowsPartlyOutOfATableAreAtAScrollPositionAndACutInOneIsListed) {
    struct Rows : pf::TableViewDataSource {
        std::vector<const char*> texts;
        long numberOfRowsInSection(pf::TableView&, long) override { return long(texts.size()); }
        std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView&, const pf::IndexPath& at) override {
            auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "row");
            cell->textLabel()->setText(texts[size_t(at.row)]);
            return cell;
        }
    };
    auto r = root(320, 200);
    // Rows of 44 at -22, 22 and 66 of the 88 shown: the first and the last half out.
    auto halfOut = std::make_shared<Rows>();
    halfOut->texts = {"￥2020", "￥2021", "￥2022", "￥2023"};
    // Rows at -25, 19 and 63 of the 82 shown: of the first and the last, a sliver of the line.
    auto slivers = std::make_shared<Rows>();
    slivers->texts = {"合计 ￥10580", "￥2021", "总价 ￥10581", "￥2023"};
    for (auto [rows, frame, offset] : {std::tuple{halfOut, Rect(10, 50, 90, 88), 22.0},
                                       std::tuple{slivers, Rect(150, 50, 90, 82), 25.0}}) {
        auto table = add(r, std::make_shared<pf::TableView>(), frame);
        table->setDataSource(rows);
        table->reloadData();
        table->setContentOffset({0, offset});
        table->layoutIfNeeded();
    }
    auto cut = pf::drawView(*r, 2).cutAmounts;
    std::sort(cut.begin(), cut.end());
    EXPECT_EQ(cut, (std::vector<std::string>{"\"合计 ￥10580\" drawn as \"合计…\"", "\"总价 ￥10581\" drawn as \"总价…\""}));
}

// An opaque view drawn over part of a text's glyphs cuts it; a text wholly under what is drawn after
// it is not seen, and none of its figures is checked. A translucent view, a line, a view over the
// label's empty part, the text's own card, a bar over the list the text scrolls in and the list's
// floating section header (the list scrolling the text out from under them) cut nothing.
TEST_F(DrawTest, APictureListsTheTextsAnOpaqueViewCutsInPart) {
    auto r = root(320, 580);
    const auto label = [&](const char* text, const Rect& frame, const std::shared_ptr<pf::View>& parent) {
        auto l = add(parent, std::make_shared<pf::Label>(), frame);
        l->setFont(pf::Font::system(15));
        l->setText(text);
        return l;
    };
    // Cut: the lower half of the glyphs under a grey panel laid after it.
    label("总额明细: 1670", Rect(10, 10, 200, 20), r);
    add(r, view(), Rect(0, 20, 320, 30), Color::rgb255(230, 230, 230))->accessibilityIdentifier = "panel";
    // Two notices over each other: the later one's white face cuts the first.
    label("红包已领取", Rect(10, 60, 150, 20), r);
    add(r, std::make_shared<pf::Label>(), Rect(60, 65, 150, 20), Color::white())->setText("活动已结束");
    // Not cut: under a translucent view, an opaque view in a faded parent, a hidden one, a separator
    // line, a view over the label's empty right part, and the card the text lies on.
    label("仅剩 3 间", Rect(10, 100, 200, 20), r);
    add(r, view(), Rect(0, 110, 320, 20), Color::rgb255(0, 0, 0, 0.5));
    label("仅剩 4 间", Rect(10, 130, 200, 20), r);
    auto faded = add(r, view(), Rect(0, 140, 320, 20));
    faded->alpha = 0.9;
    add(faded, view(), Rect(0, 0, 320, 20), Color::white());
    label("仅剩 5 间", Rect(10, 160, 200, 20), r);
    add(r, view(), Rect(0, 165, 320, 20), Color::white())->hidden = true;
    add(r, view(), Rect(0, 169.5, 320, 1), Color::rgb255(210, 210, 210));
    label("仅剩 6 间", Rect(10, 190, 200, 20), r);
    add(r, view(), Rect(120, 185, 200, 30), Color::white());
    auto card = add(r, view(), Rect(0, 220, 320, 30), Color::white());
    label("仅剩 7 间", Rect(10, 5, 200, 20), card);
    // Wholly under a dim, and under two sheets side by side: not seen, its figure left out unchecked.
    auto dimmed = add(r, view(), Rect(0, 260, 320, 60));
    label("￥10580", Rect(10, 5, 42, 20), dimmed);
    add(dimmed, view(), Rect(0, 0, 320, 60), Color::rgb255(0, 0, 0, 0.4));
    label("合计 ￥10580", Rect(10, 350, 60, 20), r);
    add(r, view(), Rect(0, 340, 40, 40), Color::white());
    add(r, view(), Rect(40, 340, 280, 40), Color::white());
    // A list that scrolls up and down: a bar laid over it shows where its rows go on, as its edge
    // does; a panel that scrolls with a row and lies over it cuts it.
    auto list = add(r, std::make_shared<pf::ScrollView>(), Rect(0, 390, 320, 80));
    list->setContentSize({320, 400});
    label("仅剩 8 间", Rect(10, 0, 200, 20), list);
    label("机票 1670", Rect(10, 40, 200, 20), list);
    add(list, view(), Rect(0, 50, 320, 30), Color::white());
    add(r, view(), Rect(0, 400, 320, 30), Color::white());
    // A plain list whose section header floats over its first row, scrolled up under it.
    struct Rows : pf::TableViewDataSource, pf::TableViewDelegate {
        long numberOfRowsInSection(pf::TableView&, long) override { return 3; }
        std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) override {
            auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "row");
            cell->textLabel()->setText("起飞前24小时外");
            return cell;
        }
        double heightForHeaderInSection(pf::TableView&, long) override { return 30; }
        std::shared_ptr<pf::View> viewForHeaderInSection(pf::TableView&, long) override {
            auto header = std::make_shared<pf::View>();
            header->backgroundColor = Color::white();
            return header;
        }
    };
    auto rows = std::make_shared<Rows>();
    auto table = add(r, std::make_shared<pf::TableView>(), Rect(0, 480, 320, 100));
    table->setDataSource(rows);
    table->setDelegate(rows);
    table->reloadData();
    table->setContentOffset({0, 20});
    table->layoutIfNeeded();
    const Bitmap b = pf::drawView(*r, 2);
    EXPECT_EQ(b.coveredTexts, (std::vector<std::string>{"\"总额明细: 1670\" under View panel at 0,20 320x30",
                                                        "\"红包已领取\" under Label at 60,65 150x20",
                                                        "\"机票 1670\" under View at 0,440 320x30"}));
    EXPECT_TRUE(b.cutAmounts.empty()) << b.cutAmounts.front();
}

TEST_F(DrawTest, TextFieldShowsTheGreyPlaceholderWhenEmptyAndDotsForSecureText) {
    auto r = root(200, 40);
    auto field = add(r, std::make_shared<pf::TextField>(), Rect(0, 0, 200, 40));
    field->setPlaceholder("请输入手机号");
    auto darkest = [](const Bitmap& b) {
        int m = 255;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) m = std::min(m, int(b.pixel(x, y) >> 24));
        return m;
    };
    Bitmap placeholder = pf::drawView(*r, 2);
    int grey = darkest(placeholder);
    EXPECT_LT(grey, 230) << "the placeholder is drawn";
    EXPECT_GT(grey, 120) << "the placeholder is grey, not black";

    field->setText("13800138000");
    Bitmap text = pf::drawView(*r, 2);
    EXPECT_LT(darkest(text), 60) << "typed text is black";

    field->setSecureTextEntry(true);
    Bitmap secure = pf::drawView(*r, 2);
    EXPECT_LT(darkest(secure), 60);
    EXPECT_GT(pf::differingShare(text, secure), 0.001) << "secure entry shows dots, not the digits";
}

TEST_F(DrawTest, ImagesDrawTheirPixelsTheirColourOrAPlaceholderBox) {
    auto r = root(200, 60);
    // A catalogue image (no pixels shipped): a light neutral box with a thin edge and its name.
    auto catalogue = add(r, std::make_shared<pf::ImageView>(), Rect(0, 0, 100, 60));
    catalogue->setImage(std::make_shared<pf::Image>("home_bg", pf::Size{100, 60}));
    auto colour = add(r, std::make_shared<pf::ImageView>(), Rect(110, 0, 40, 40));
    colour->setImage(pf::Image::withColor(Color::red()));
    // Decoded pixels: a 2 × 1 picture, green then blue, scaled to the view.
    auto pixels = add(r, std::make_shared<pf::ImageView>(), Rect(160, 0, 40, 20));
    pixels->setImage(pf::Image::fromPixels(2, 1, {0, 255, 0, 255, 0, 0, 255, 255}));

    Bitmap b = pf::drawView(*r, 2);
    uint32_t box = at(b, 50, 40);
    EXPECT_TRUE(near(box, 0xE2E5EAFF, 6)) << hex(box);
    uint32_t edge = at(b, 50, 0.2);
    EXPECT_LT(int(edge >> 24), 0xD8) << "a thin edge: " << hex(edge);
    auto name = inked(b, 180);
    bool nameInBox = std::any_of(name.begin(), name.end(), [](auto p) { return p.first < 200 && p.second < 120; });
    EXPECT_TRUE(nameInBox) << "the image's name is written in the box";
    EXPECT_TRUE(near(at(b, 130, 20), 0xFF0000FF)) << hex(at(b, 130, 20));
    EXPECT_TRUE(near(at(b, 163, 10), 0x00FF00FF, 10)) << hex(at(b, 163, 10));
    EXPECT_TRUE(near(at(b, 197, 10), 0x0000FFFF, 10)) << hex(at(b, 197, 10));
}

// The colour most pixels of a box have (scale 2).
uint32_t commonest(const Bitmap& b, const Rect& box) {
    std::map<uint32_t, int> counts;
    for (int y = int(box.minY() * 2); y < int(box.maxY() * 2); ++y) {
        for (int x = int(box.minX() * 2); x < int(box.maxX() * 2); ++x) ++counts[b.pixel(x, y)];
    }
    return std::max_element(counts.begin(), counts.end(), [](auto& l, auto& r) { return l.second < r.second; })->first;
}

Color colourOf(uint32_t p) { return Color::rgb255(int(p >> 24), int((p >> 16) & 0xFF), int((p >> 8) & 0xFF)); }

// The pixels of `area` (points, scale 2) where two pictures differ: what one writes that the other
// does not. None of them may lie in `clear` (a text's place).
int writtenApartFrom(const Bitmap& with, const Bitmap& without, const Rect& area, const Rect& clear) {
    int written = 0;
    for (int y = int(area.minY() * 2); y < int(area.maxY() * 2); ++y) {
        for (int x = int(area.minX() * 2); x < int(area.maxX() * 2); ++x) {
            if (near(with.pixel(x, y), without.pixel(x, y), 2)) continue;
            ++written;
            EXPECT_FALSE(clear.contains({x / 2.0, y / 2.0})) << x / 2.0 << "," << y / 2.0;
        }
    }
    return written;
}

TEST_F(DrawTest, TextOverAStandInPictureStaysReadableAndItsNameKeepsClear) {
    auto label = [](const std::string& text, Color colour) {
        auto l = std::make_shared<pf::Label>();
        l->setText(text);
        l->setTextColor(colour);
        l->setFont(pf::Font::system(14));
        l->setTextAlignment(pf::TextAlignment::Center);
        return l;
    };
    auto r = root(320, 260);
    // A white title on a button whose background picture is a stand-in.
    auto button = add(r, std::make_shared<pf::Button>(), Rect(10, 10, 140, 40));
    button->setBackgroundImage(std::make_shared<pf::Image>("register_enable", pf::Size{140, 40}),
                               pf::ControlState::Normal);
    button->setTitle("登录", pf::ControlState::Normal);
    button->setTitleColor(Color::white(), pf::ControlState::Normal);
    button->layoutIfNeeded();
    // A card picture with a dark grey text and a mid grey one: no one tone suits both.
    auto card = add(r, std::make_shared<pf::ImageView>(), Rect(10, 60, 300, 120));
    card->setImage(std::make_shared<pf::Image>("upBg1", pf::Size{300, 120}));
    auto notes = add(card, label("更新说明", Color::rgb255(102, 102, 102)), Rect(0, 40, 300, 20));
    auto note = add(card, label("WIFI环境下更新不到30秒哦~", Color::rgb255(153, 153, 153)), Rect(0, 80, 300, 20));
    // A stand-in laid on another stands apart from it.
    auto inner = add(card, std::make_shared<pf::ImageView>(), Rect(250, 5, 40, 30));
    inner->setImage(std::make_shared<pf::Image>("updel", pf::Size{40, 30}));
    // A text where the name would go first (the top left corner) keeps it away.
    auto corner = add(r, std::make_shared<pf::ImageView>(), Rect(10, 190, 300, 60));
    corner->setImage(std::make_shared<pf::Image>("home_background", pf::Size{300, 60}));
    auto title = add(r, label("标题", Color::white()), Rect(12, 190, 60, 22));
    title->setTextAlignment(pf::TextAlignment::Left);

    Bitmap b = pf::drawView(*r, 2);
    struct Check {
        const char* what;
        std::shared_ptr<pf::View> view;
        Color colour;
    };
    for (const Check& c : {Check{"button title", button->titleLabel(), Color::white()},
                           Check{"dark grey note", notes, Color::rgb255(102, 102, 102)},
                           Check{"mid grey note", note, Color::rgb255(153, 153, 153)},
                           Check{"title on a picture", title, Color::white()}}) {
        SCOPED_TRACE(c.what);
        auto l = std::dynamic_pointer_cast<pf::Label>(c.view);
        pf::Size size = l->sizeThatFits({1000, 1000});
        Rect frame = l->convertRectTo(l->bounds(), r.get());
        double x = l->textAlignment() == pf::TextAlignment::Left ? frame.x() : frame.midX() - size.width / 2;
        Rect line(x, frame.midY() - size.height / 2, size.width, size.height);
        Color behind = colourOf(commonest(b, line));
        EXPECT_GE(pf::contrastRatio(c.colour, behind), 4.5) << behind.describe();
    }
    EXPECT_FALSE(near(at(b, 270, 80), at(b, 200, 75), 20)) << "the inner stand-in has a tone of its own";
    // Only the mid grey note needed a backing of its own, and the picture names its stand-in.
    EXPECT_EQ(b.backedStandIns, std::vector<std::string>{"upBg1"});

    // The name is written where no text is: compare with the same stand-in without a name.
    corner->setImage(std::make_shared<pf::Image>("", pf::Size{300, 60}));
    Bitmap unnamed = pf::drawView(*r, 2);
    EXPECT_GT(writtenApartFrom(b, unnamed, Rect(10, 190, 300, 60), Rect(12, 190, 60, 22)), 20) << "the name is written";
}

// A text scrolled out of its list shows nothing: it neither sets the tone of a stand-in it would lie
// on nor gets a backing there, and the text that does show on the stand-in sets its tone.
TEST_F(DrawTest, ATextClippedAwayLeavesTheStandInToTheTextsThatShow) {
    auto r = root(320, 200);
    auto card = add(r, std::make_shared<pf::ImageView>(), Rect(10, 10, 300, 100));
    card->setImage(std::make_shared<pf::Image>("", pf::Size{300, 100}));
    auto list = add(r, std::make_shared<pf::View>(), Rect(10, 120, 300, 60));
    list->clipsToBounds = true;
    // A row scrolled nearly out of the list: only its foot shows, its texts lie above the list.
    auto row = add(list, std::make_shared<pf::View>(), Rect(0, -100, 300, 110));
    for (const auto& [text, colour, y] : {std::tuple{"白色标题", Color::white(), 0.0}, std::tuple{"黑色说明", Color::black(), 40.0}}) {
        auto hidden = add(row, std::make_shared<pf::Label>(), Rect(0, y, 300, 30));
        hidden->setText(text);
        hidden->setTextColor(colour);
    }
    auto shown = add(r, std::make_shared<pf::Label>(), Rect(20, 40, 200, 30));
    shown->setText("深灰说明");
    shown->setTextColor(Color::rgb255(51, 51, 51));
    const Bitmap b = pf::drawView(*r, 2);
    EXPECT_TRUE(b.backedStandIns.empty()) << b.backedStandIns.front();
    const Color behind = colourOf(commonest(b, Rect(20, 40, 200, 30)));
    EXPECT_GE(pf::contrastRatio(Color::rgb255(51, 51, 51), behind), 4.5) << behind.describe();
}

// A plain stand-in (a bubble, a background) is its shape and tone alone; one whose catalogue entry
// says neither what it shows nor that it is plain is drawn with its name, and the picture lists it.
TEST_F(DrawTest, APlainStandInIsItsShapeAloneAndOneThatSaysNothingIsListed) {
    const std::string saved = pf::Sandbox::bundlePath();
    const std::string bundle = pf::FileManager::join(pf::Sandbox::useTemporaryHome(), "bundle");
    ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(bundle, "images/catalog.json"),
                                           R"({"messageLeft_bg_img": {"w": 120, "h": 60, "plain": true},
                                               "preOrder": {"w": 120, "h": 60, "shows": "预订"},
                                               "setting": {"w": 120, "h": 60}})"));
    pf::Sandbox::setBundlePath(bundle);
    auto r = root(140, 80);
    auto picture = add(r, std::make_shared<pf::ImageView>(), Rect(10, 10, 120, 60));
    auto drawn = [&](const char* name) {
        picture->setImage(pf::Image::named(name));
        return pf::drawView(*r, 2);
    };
    const Bitmap plain = drawn("messageLeft_bg_img"), shows = drawn("preOrder"), unsaid = drawn("setting");
    pf::Sandbox::setBundlePath(saved);

    // Inside its edge the plain one is one tone; the other two have something written on it.
    auto marked = [](const Bitmap& b) {
        const uint32_t tone = b.pixel(40, 40);
        int other = 0;
        for (int y = 28; y < 132; ++y) {
            for (int x = 28; x < 252; ++x) other += !near(b.pixel(x, y), tone, 6);
        }
        return other;
    };
    EXPECT_EQ(marked(plain), 0);
    EXPECT_GT(marked(shows), 40);
    EXPECT_GT(marked(unsaid), 20) << "the name is written";
    EXPECT_TRUE(plain.namedStandIns.empty());
    EXPECT_TRUE(shows.namedStandIns.empty());
    EXPECT_EQ(unsaid.namedStandIns, std::vector<std::string>{"setting"});
}

// A stand-in that carries words or a symbol shows them in its middle, readable, in place of its
// name; so a ticked box and an unticked one look apart.
TEST_F(DrawTest, AStandInShowsWhatItsPictureCarries) {
    const std::string saved = pf::Sandbox::bundlePath();
    const std::string bundle = pf::FileManager::join(pf::Sandbox::useTemporaryHome(), "bundle");
    ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(bundle, "images/catalog.json"),
                                           R"({"preOrder": {"w": 56, "h": 30, "shows": "预订"},
                                               "circleBoxSelected": {"w": 20, "h": 20, "shows": "✓"},
                                               "circleBoxNormal": {"w": 20, "h": 20}})"));
    pf::Sandbox::setBundlePath(bundle);
    auto r = root(200, 40);
    auto button = add(r, std::make_shared<pf::ImageView>(), Rect(10, 5, 56, 30));
    button->setImage(pf::Image::named("preOrder"));
    auto box = add(r, std::make_shared<pf::ImageView>(), Rect(100, 10, 20, 20));
    box->setImage(pf::Image::named("circleBoxSelected"));
    Bitmap ticked = pf::drawView(*r, 2);
    box->setImage(pf::Image::named("circleBoxNormal"));
    Bitmap unticked = pf::drawView(*r, 2);
    pf::Sandbox::setBundlePath(saved);

    // The words: dark strokes in the middle of the light box, reading at 4.5:1 or more.
    const Color tone = colourOf(commonest(ticked, Rect(10, 5, 56, 30)));
    auto strokes = inked(ticked, 100);
    auto middle = std::count_if(strokes.begin(), strokes.end(), [](auto p) {
        return Rect(20, 10, 36, 20).contains({p.first / 2.0, p.second / 2.0});
    });
    EXPECT_GT(middle, 40) << "预订 is written in the middle";
    EXPECT_GE(pf::contrastRatio(Color::rgb255(40, 44, 52), tone), 4.5) << tone.describe();
    // The tick.
    int differing = 0;
    for (int y = 20; y < 60; ++y) {
        for (int x = 200; x < 240; ++x) differing += !near(ticked.pixel(x, y), unticked.pixel(x, y), 10);
    }
    EXPECT_GT(differing, 20) << "a ticked box looks apart from an unticked one";
}

// A stand-in whose words would fall under a text written across its middle writes them on the
// nearest free line instead, clear of the text.
TEST_F(DrawTest, AStandInsWordsKeepClearOfATextAcrossItsMiddle) {
    const std::string saved = pf::Sandbox::bundlePath();
    const std::string bundle = pf::FileManager::join(pf::Sandbox::useTemporaryHome(), "bundle");
    ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(bundle, "images/catalog.json"),
                                           R"({"inviteCard": {"w": 300, "h": 200, "shows": "好友送积分"},
                                               "inviteCardBare": {"w": 300, "h": 200, "plain": true}})"));
    pf::Sandbox::setBundlePath(bundle);
    auto r = root(320, 220);
    auto card = add(r, std::make_shared<pf::ImageView>(), Rect(10, 10, 300, 200));
    auto code = add(r, std::make_shared<pf::Label>(), Rect(40, 90, 240, 40));
    code->setText("QV8A2K");
    code->setFont(pf::Font::boldSystem(18));
    code->setTextColor(Color::white());
    code->setTextAlignment(pf::TextAlignment::Center);
    card->setImage(pf::Image::named("inviteCard"));
    const Bitmap withWords = pf::drawView(*r, 2);
    card->setImage(pf::Image::named("inviteCardBare"));
    const Bitmap bare = pf::drawView(*r, 2);
    pf::Sandbox::setBundlePath(saved);

    EXPECT_GT(writtenApartFrom(withWords, bare, Rect(10, 10, 300, 200), Rect(40, 90, 240, 40)), 40)
        << "the words are written";
}

// A background the catalogue gives a tone (a ticket, a card, a badge) is drawn in that tone, and the
// texts on it keep their own colours with nothing behind them; the check reads it as a box of
// that tone.
TEST_F(DrawTest, APictureOfAKnownToneIsDrawnInItUnderTheTextsOwnColours) {
    const std::string saved = pf::Sandbox::bundlePath();
    const std::string bundle = pf::FileManager::join(pf::Sandbox::useTemporaryHome(), "bundle");
    ASSERT_TRUE(pf::FileManager::writeFile(pf::FileManager::join(bundle, "images/catalog.json"),
                                           R"({"ticketBg": {"w": 300, "h": 100, "plain": true, "tone": "#FFFFFF"},
                                               "badgeBg": {"w": 60, "h": 30, "plain": true, "tone": "#AA1E2D"}})"));
    pf::Sandbox::setBundlePath(bundle);
    auto window = std::make_shared<pf::Window>(Rect(0, 0, 320, 160));
    window->backgroundColor = Color::rgb255(241, 242, 243);
    window->makeKeyAndVisible();
    auto ticket = add(window, std::make_shared<pf::ImageView>(), Rect(10, 10, 300, 100));
    ticket->setImage(pf::Image::named("ticketBg"));
    auto badge = add(window, std::make_shared<pf::ImageView>(), Rect(10, 120, 60, 30));
    badge->setImage(pf::Image::named("badgeBg"));
    pf::Sandbox::setBundlePath(saved);
    struct Case {
        const char* what;
        std::shared_ptr<pf::View> on;
        Color colour, tone;
        bool readable;
    };
    const Color white = Color::white(), red = Color::rgb255(170, 30, 45);
    const Case cases[] = {
        {"a red title on the ticket", ticket, Color::rgb255(255, 0, 88), white, true},
        {"a grey line on the ticket", ticket, Color::rgb255(131, 131, 131), white, true},
        {"a yellow digit on the badge", badge, Color::rgb255(253, 232, 55), red, true},
        {"a dark digit on the badge", badge, Color::rgb255(51, 51, 51), red, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto text = add(c.on, std::make_shared<pf::Label>(), Rect(5, 5, 50, 20));
        text->setText("券3");
        text->setFont(pf::Font::boldSystem(14));
        text->setTextColor(c.colour);
        const Bitmap b = pf::drawView(*window, 2);
        const Rect frame = text->convertRectTo(text->bounds(), nullptr);
        EXPECT_EQ(colourOf(commonest(b, frame)).describe(), c.tone.describe()) << "nothing lies behind the text";
        EXPECT_EQ(pf::unreadableTexts(b, 2).empty(), c.readable);
        text->removeFromSuperview();
    }
    // A digit on the corner of an icon laid on the badge: its middle on the icon, most of it beside.
    auto icon = add(badge, std::make_shared<pf::ImageView>(), Rect(3, 3, 14, 14));
    icon->setImage(std::make_shared<pf::Image>("rank", pf::Size{14, 14}));
    auto digit = add(badge, std::make_shared<pf::Label>(), Rect(13, 6.5, 7, 7));
    digit->setText("3");
    digit->setFont(pf::Font::boldSystem(12));
    digit->setTextColor(Color::rgb255(253, 232, 55));
    const auto unreadable = pf::unreadableTexts(pf::drawView(*window, 2), 2);
    EXPECT_TRUE(unreadable.empty()) << unreadable.front();
    window->hidden = true;
}

// A line in two colours over a stand-in: the stand-in takes the tone of the line's own colour,
// and the part coloured apart gets a backing where it would not read.
TEST_F(DrawTest, APartOfALineColouredApartReadsToo) {
    auto r = root(300, 60);
    auto card = add(r, std::make_shared<pf::ImageView>(), Rect(0, 0, 300, 60));
    card->setImage(std::make_shared<pf::Image>("hotelbg1", pf::Size{300, 60}));
    auto total = add(card, std::make_shared<pf::Label>(), Rect(10, 15, 280, 30));
    total->setFont(pf::Font::system(16));
    total->setTextColor(Color::black());
    const Color blue = Color::rgb255(66, 193, 234);
    pf::AttributedString text("应付总额:", {});
    pf::TextAttributes price;
    price.foregroundColor = blue;
    text.append(pf::AttributedString(" ￥1031", price));
    total->setAttributedText(text);
    Bitmap b = pf::drawView(*r, 2);
    const Rect words(12, 18, 60, 24), figure(95, 18, 50, 24);
    auto readsOn = [&](const Rect& part, const Color& colour) {
        // The commonest colour of the part that is not the text's own.
        std::map<uint32_t, int> counts;
        for (int y = int(part.minY() * 2); y < int(part.maxY() * 2); ++y) {
            for (int x = int(part.minX() * 2); x < int(part.maxX() * 2); ++x) {
                if (pf::contrastRatio(colourOf(b.pixel(x, y)), colour) > 1.5) ++counts[b.pixel(x, y)];
            }
        }
        if (counts.empty()) return 0.0;
        auto behind = std::max_element(counts.begin(), counts.end(), [](auto& l, auto& r) { return l.second < r.second; });
        return pf::contrastRatio(colour, colourOf(behind->first));
    };
    EXPECT_GE(readsOn(words, Color::black()), 4.5);
    EXPECT_GE(readsOn(figure, blue), 4.5);
    EXPECT_EQ(b.backedStandIns, std::vector<std::string>{"hotelbg1"}) << "the figure is backed on the stand-in";
}

// The contrast check of a drawn screen: a dark text on a dark box is found, a light one passes, and
// a text outside the screen or scrolled out of its list is not read.
TEST_F(DrawTest, TheContrastCheckFindsADarkTextOnADarkBox) {
    auto window = std::make_shared<pf::Window>(Rect(0, 0, 320, 200));
    window->backgroundColor = Color::white();
    window->makeKeyAndVisible();
    auto bar = add(window, view(), Rect(0, 0, 320, 60), Color::rgb255(30, 30, 30));
    auto light = add(bar, std::make_shared<pf::Label>(), Rect(10, 10, 100, 40));
    light->setText("标题");
    light->setTextColor(Color::white());
    auto dark = add(bar, std::make_shared<pf::Label>(), Rect(150, 10, 100, 40));
    dark->setText("说明");
    dark->setTextColor(Color::rgb255(60, 60, 60));
    auto away = add(window, std::make_shared<pf::Label>(), Rect(10, 400, 100, 40), Color::black());
    away->setText("屏幕外");
    away->setTextColor(Color::rgb255(20, 20, 20));
    // A list clips what it scrolls away, here over the dark text.
    auto list = add(window, std::make_shared<pf::ScrollView>(), Rect(0, 60, 320, 60));
    auto scrolledAway = add(list, std::make_shared<pf::Label>(), Rect(150, -50, 100, 40));
    scrolledAway->setText("说明");
    scrolledAway->setTextColor(Color::rgb255(60, 60, 60));
    // A light box keeps the colours a screen gives its texts.
    auto note = add(window, std::make_shared<pf::Label>(), Rect(10, 100, 200, 30));
    note->setText("¥ 458");
    note->setTextColor(Color::rgb255(255, 55, 96));
    Bitmap shot = pf::drawView(*window, 2);
    auto unreadable = pf::unreadableTexts(shot, 2);
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_EQ(unreadable[0].rfind("Label \"说明\" in #3C3C3C: ", 0), 0u) << unreadable[0];
    dark->setTextColor(Color::rgb255(200, 200, 200));
    EXPECT_TRUE(pf::unreadableTexts(pf::drawView(*window, 2), 2).empty());
    window->hidden = true;
}

// What lies behind a text is what is drawn there: a row scrolled up out of its list, under a bar,
// neither lies behind the bar's title nor covers it.
TEST_F(DrawTest, TheContrastCheckReadsWhatIsDrawnNotWhatAListClipsAway) {
    auto window = std::make_shared<pf::Window>(Rect(0, 0, 320, 300));
    window->backgroundColor = Color::white();
    window->makeKeyAndVisible();
    auto list = add(window, std::make_shared<pf::ScrollView>(), Rect(0, 64, 320, 236));
    list->setContentSize({320, 800});
    auto row = add(list, view(), Rect(0, 0, 320, 160));
    auto picture = add(row, std::make_shared<pf::ImageView>(), Rect(0, 0, 320, 120));
    picture->setImage(std::make_shared<pf::Image>("", pf::Size{320, 120}));
    auto caption = add(row, std::make_shared<pf::Label>(), Rect(10, 130, 200, 20));
    caption->setText("北京国贸大酒店");
    // The bar stands above the list, a light red (all but opaque, as a bar that lets a little
    // through) under a white title: 3.6:1, apart enough from a light box, too little over a picture.
    auto bar = add(window, view(), Rect(0, 0, 320, 64), Color::rgb255(253, 55, 96, 0.98));
    auto title = add(bar, std::make_shared<pf::Label>(), Rect(60, 20, 200, 44));
    title->setText("北京国贸大酒店");
    title->setTextColor(Color::white());
    // Scrolled by 100: the picture's frame lies under the title, clipped away by the list.
    list->setContentOffset({0, 100});
    EXPECT_TRUE(pf::unreadableTexts(pf::drawView(*window, 2), 2).empty());
    // In a view that does not clip, the picture lies behind the title.
    bar->removeFromSuperview();
    auto open = add(window, view(), Rect(0, 0, 320, 300));
    open->addSubview(row);
    row->setFrame({0, -36, 320, 160});
    open->addSubview(bar);
    const auto unreadable = pf::unreadableTexts(pf::drawView(*window, 2), 2);
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_EQ(unreadable[0].rfind("Label \"北京国贸大酒店\" in #FFFFFF: ", 0), 0u) << unreadable[0];
    window->hidden = true;
}

// Over the screen's own colours a text keeps the colour its screen gives it, but must stand apart
// from what lies behind it: a white tab or button title on a light bar does not, a grey hint on
// white and a white title on a red button do. What lies behind a text is its box within its frame:
// a white label on a white sheet over a dimmed screen does not read wherever the sheet's edge lies,
// at the label's top, its bottom or its side, or across it; the dim beyond it is not behind it. Nor
// does a white label on white beside a dark rule: the white around its strokes is its ground, not the
// rule. Pixels in the text's own colour that are not its ground: the dense strokes of a bold black
// title (its glyphs), a light bar laid over the foot of a white label on red (over the text, not
// behind it), and a grey hairline along the top of a box that a grey label is scrolled out of but for
// a sliver (a line no wider than a stroke, ending at the box's edge).
TEST_F(DrawTest, TheContrastCheckReadsEveryTextOverWhateverLiesBehindIt) {
    struct Case {
        const char* what;
        Color text, behind;
        bool button;     // a button's title (else a label)
        bool readable;
        bool dimmed = false;                // the box a sheet over a dimmed screen
        Rect label = Rect(10, 10, 100, 30);  // the label's frame in the box, 320 × 49
        bool ruled = false;                  // a dark rule a point thick across the box under the label
        const char* bold = nullptr;          // in place of "约伴", this text in the bold system font
        std::optional<Rect> laidOver = {};   // a light grey bar laid over the box after the label
        bool hairline = false;               // the box clips, a grey hairline (black at 0.3) along its top
    };
    const Color red = Color::rgb255(253, 55, 96);
    const Case cases[] = {
        {"a white tab title on a light bar", Color::white(), Color::rgb255(248, 248, 248), true, false},
        {"a white label on white", Color::white(), Color::white(), false, false},
        {"a pale grey on white", Color::rgb255(235, 235, 235), Color::white(), false, false},
        {"a grey hint on white", Color::rgb255(153, 153, 153), Color::white(), false, true},
        {"a light blue link on white", Color::rgb255(66, 193, 234), Color::white(), false, true},
        {"a white title on a red button", Color::white(), red, true, true},
        {"a dark title on a light bar", Color::rgb255(51, 51, 51), Color::rgb255(248, 248, 248), true, true},
        {"a white label on a sheet, at its top", Color::white(), Color::white(), false, false, true, Rect(10, 0, 100, 30)},
        {"a white label on a sheet, at its bottom", Color::white(), Color::white(), false, false, true, Rect(10, 19, 100, 30)},
        {"a white label on a sheet, at its left", Color::white(), Color::white(), false, false, true, Rect(0, 10, 100, 30)},
        {"a white label on a sheet, across its top", Color::white(), Color::white(), false, false, true, Rect(10, -12, 100, 30)},
        {"a dark label on a sheet, at its top", Color::rgb255(51, 51, 51), Color::white(), false, true, true, Rect(10, 0, 100, 30)},
        {.what = "a white label on white beside a dark rule", .text = Color::white(), .behind = Color::white(),
         .button = false, .readable = false, .ruled = true},
        {.what = "a bold black title on white", .text = Color::black(), .behind = Color::white(), .button = false,
         .readable = true, .bold = "提示"},
        {.what = "a white label on red, its foot under a light bar laid over it", .text = Color::white(), .behind = red,
         .button = false, .readable = true, .laidOver = Rect(0, 27, 320, 22)},
        {.what = "a grey label scrolled up out of its box but for a sliver on the box's hairline",
         .text = Color::rgb255(170, 170, 170), .behind = Color::rgb255(247, 247, 247), .button = false,
         .readable = true, .label = Rect(10, -29, 100, 30), .hairline = true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pf::resetAll();
        auto window = std::make_shared<pf::Window>(Rect(0, 0, 320, 200));
        window->backgroundColor = Color::white();
        window->makeKeyAndVisible();
        auto under = c.dimmed ? add(window, view(), Rect(0, 0, 320, 200), Color::rgb255(0, 0, 0, 0.6)) : window;
        auto bar = add(under, view(), Rect(0, 100, 320, 49), c.behind);
        if (c.ruled) add(bar, view(), Rect(0, c.label.maxY(), 320, 1), Color::rgb255(51, 51, 51));
        if (c.hairline) {
            bar->clipsToBounds = true;
            add(bar, view(), Rect(0, 0, 320, 0.5), Color::rgb255(0, 0, 0, 0.3));
        }
        if (c.button) {
            auto tab = add(bar, pf::Button::create(), Rect(0, 0, 80, 49));
            tab->setTitle("约伴", pf::ControlState::Normal);
            tab->setTitleColor(c.text, pf::ControlState::Normal);
            tab->layoutSubviews();
        } else {
            auto label = add(bar, std::make_shared<pf::Label>(), c.label);
            label->setText(c.bold ? c.bold : "约伴");
            label->setTextColor(c.text);
            if (c.bold) label->setFont(pf::Font::boldSystem(17));
        }
        if (c.laidOver) add(bar, view(), *c.laidOver, Color::rgb255(248, 248, 248));
        const auto unreadable = pf::unreadableTexts(pf::drawView(*window, 2), 2);
        EXPECT_EQ(unreadable.empty(), c.readable) << (unreadable.empty() ? "" : unreadable[0]);
        window->hidden = true;
    }
}

TEST_F(DrawTest, ScreenShowsEveryWindowInLevelOrderAtTheDevicePixelSize) {
    auto main = std::make_shared<pf::Window>(Rect(0, 0, 375, 667));
    main->backgroundColor = Color::green();
    main->makeKeyAndVisible();
    auto alert = pf::AlertView::create("提示", "确定退出吗？", {}, "取消", {"确定"});
    alert->show();
    pf::RunLoop::main().pump(1);

    Bitmap b = pf::drawScreen();
    ASSERT_EQ(b.width, 750);
    ASSERT_EQ(b.height, 1334);
    uint32_t corner = b.pixel(4, 4);
    EXPECT_FALSE(near(corner, 0x00FF00FF, 8)) << "the alert's window dims the key window: " << hex(corner);
    EXPECT_GT(int((corner >> 16) & 0xFF), 40) << "the key window shows through the dimming: " << hex(corner);
    uint32_t card = b.pixel(375, 667);
    EXPECT_GT(int(card >> 24), 200) << "the alert's card is light: " << hex(card);
    EXPECT_FALSE(inked(b, 100).empty()) << "the alert's texts are drawn";

    alert->dismiss(0, false);
    pf::RunLoop::main().pump(1);
    EXPECT_TRUE(near(pf::drawScreen().pixel(4, 4), 0x00FF00FF)) << "a closed alert leaves nothing";
}

// The keyboard is left out of the picture, but it lies over the screen as on the phone: a title its
// bar covers in part and the keyboard the rest, and a figure cut at the screen's bottom under it, are
// not checked; a window above the bar is drawn over the keyboard and checked. Once the keyboard is
// down, the figure is listed.
TEST_F(DrawTest, WhatTheKeyboardLiesOverIsNotChecked) {
    struct Notice : pf::Window {
        using pf::Window::Window;
        bool canBecomeKeyWindow() const override { return false; }
    };
    auto main = std::make_shared<pf::Window>(Rect(0, 0, 375, 667));
    main->backgroundColor = Color::white();
    main->makeKeyAndVisible();
    auto notice = std::make_shared<Notice>(Rect(0, 0, 375, 667));
    notice->windowLevel = 2;
    notice->makeKeyAndVisible();
    const auto label = [&](const char* text, const Rect& frame, const std::shared_ptr<pf::View>& parent) {
        auto l = add(parent, std::make_shared<pf::Label>(), frame);
        l->setFont(pf::Font::system(15));
        l->setText(text);
    };
    auto field = add(main, std::make_shared<pf::TextField>(), Rect(20, 80, 335, 40));
    field->inputAccessoryView = std::make_shared<pf::View>(Rect(0, 0, 375, 44));
    field->inputAccessoryView->backgroundColor = Color::white();
    label("塞进红包", Rect(20, 440, 335, 20), main);  // the bar lies at 407 to 451, the keyboard below
    label("￥10580", Rect(20, 660, 100, 20), main);
    label("￥20221", Rect(200, 660, 100, 20), notice);
    field->becomeFirstResponder();
    pf::RunLoop::main().pump(1);
    const Bitmap up = pf::drawScreen();
    EXPECT_EQ(up.cutAmounts, (std::vector<std::string>{"\"￥20221\" drawn as \"\""}));
    EXPECT_TRUE(up.coveredTexts.empty()) << up.coveredTexts.front();

    field->resignFirstResponder();
    pf::RunLoop::main().pump(1);
    EXPECT_EQ(pf::drawScreen().cutAmounts,
              (std::vector<std::string>{"\"￥10580\" drawn as \"\"", "\"￥20221\" drawn as \"\""}));
}

TEST_F(DrawTest, DrawingChangesNoFrameAndAsksForNoLayout) {
    auto window = std::make_shared<pf::Window>(Rect(0, 0, 375, 667));
    window->makeKeyAndVisible();
    auto button = add(window, pf::Button::create(), Rect(20, 100, 120, 44), Color::blue());
    button->setTitle("登录", pf::ControlState::Normal);
    auto label = add(window, std::make_shared<pf::Label>(), Rect(20, 200, 100, 20));
    label->setText("很长很长很长很长很长的文字");
    auto field = add(window, std::make_shared<pf::TextField>(), Rect(20, 300, 200, 30));
    field->setPlaceholder("密码");
    pf::RunLoop::main().pump(0);

    std::map<const pf::View*, std::pair<Rect, Rect>> before;
    std::function<void(const pf::View&)> walk = [&](const pf::View& v) {
        before[&v] = {v.frame(), v.bounds()};
        EXPECT_FALSE(v.needsLayout());
        for (auto& s : v.subviews()) walk(*s);
    };
    walk(*window);
    pf::drawScreen();
    pf::drawView(*button, 3);
    for (auto& [v, frames] : before) {
        EXPECT_EQ(v->frame(), frames.first) << v->typeName();
        EXPECT_EQ(v->bounds(), frames.second) << v->typeName();
        EXPECT_FALSE(v->needsLayout()) << v->typeName();
    }
}

TEST(PngFiles, RoundTripAndComparison) {
    Bitmap a;
    a.width = 3;
    a.height = 2;
    a.rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255};
    auto dir = std::filesystem::temp_directory_path() / ("qv-png-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string path = (dir / "a.png").string();
    std::string error;
    ASSERT_TRUE(pf::writePng(a, path, &error)) << error;
    auto back = pf::readPng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->rgba, a.rgba);
    EXPECT_EQ(pf::differingShare(a, *back), 0);

    Bitmap b = a;
    b.rgba[4 * 4 + 1] += 8;  // within the tolerance
    EXPECT_EQ(pf::differingShare(a, b), 0);
    b.rgba[4 * 4 + 1] += 1;
    EXPECT_DOUBLE_EQ(pf::differingShare(a, b), 1.0 / 6);
    Bitmap wider = a;
    wider.width = 6;
    wider.height = 1;
    EXPECT_EQ(pf::differingShare(a, wider), 1) << "pictures of other sizes differ wholly";

    EXPECT_FALSE(pf::readPng((dir / "missing.png").string()));
    std::ofstream(dir / "bad.png") << "not a picture";
    EXPECT_FALSE(pf::readPng((dir / "bad.png").string()));
    EXPECT_FALSE(pf::writePng(a, (dir / "no" / "such" / "dir.png").string(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(pf::writePng(Bitmap{}, (dir / "empty.png").string()));
    std::filesystem::remove_all(dir);
}

}  // namespace

