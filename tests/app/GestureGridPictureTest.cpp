// The gesture grid as it is drawn: the dots a finger selects, the line between them, the arrow
// towards the next dot, and the warning colour of a wrong pattern.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>

#include "account/GestureFixture.h"
#include "platform/draw/Snapshot.h"

namespace {

struct Rgb {
    int r, g, b;
};

constexpr Rgb kSelectedRed{237, 59, 72};    // a selected dot's disc and the line
constexpr Rgb kArrowRed{231, 0, 17};        // a selected dot's ring and arrow
constexpr Rgb kCentreGrey{184, 184, 184};   // an unselected dot's centre
constexpr Rgb kWarning{253, 55, 96};        // the label's warning text
constexpr Rgb kWhite{255, 255, 255};

bool near(uint32_t pixel, Rgb c, int tolerance = 6) {
    return std::abs(int(pixel >> 24) - c.r) <= tolerance && std::abs(int((pixel >> 16) & 0xFF) - c.g) <= tolerance &&
           std::abs(int((pixel >> 8) & 0xFF) - c.b) <= tolerance;
}

bool differs(uint32_t a, uint32_t b) {
    for (int shift = 8; shift < 32; shift += 8) {
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 8) return true;
    }
    return false;
}

class GestureGridPicture : public GestureTest {
protected:
    double scale() const { return pf::Device::current().scale(); }
    // The pixel at a window point.
    uint32_t at(const pf::Bitmap& shot, pf::Point p) const {
        return shot.pixel(int(std::floor(p.x * scale())), int(std::floor(p.y * scale())));
    }
    // Dot `index`'s frame in window points.
    pf::Rect dotFrame(int index) const {
        auto grid = topLock()->lockView();
        return grid->convertRectTo(dot(index)->frame(), nullptr);
    }
    // Pixels of `rect` (window points) where the two pictures differ.
    int differingIn(const pf::Bitmap& a, const pf::Bitmap& b, const pf::Rect& rect) const {
        int count = 0;
        for (int y = int(rect.minY() * scale()); y < int(rect.maxY() * scale()); ++y) {
            for (int x = int(rect.minX() * scale()); x < int(rect.maxX() * scale()); ++x) {
                if (differs(a.pixel(x, y), b.pixel(x, y))) ++count;
            }
        }
        return count;
    }
    // Pixels of `rect` close to a colour.
    int colouredIn(const pf::Bitmap& shot, const pf::Rect& rect, Rgb colour) const {
        int count = 0;
        for (int y = int(rect.minY() * scale()); y < int(rect.maxY() * scale()); ++y) {
            for (int x = int(rect.minX() * scale()); x < int(rect.maxX() * scale()); ++x) {
                if (near(shot.pixel(x, y), colour)) ++count;
            }
        }
        return count;
    }
};

}  // namespace

TEST_F(GestureGridPicture, SelectedDotsAndTheLineBetweenThemAreDrawn) {
    CLLockVC::showSettingLockVCInVC(home, {});
    d.pump(1);
    const pf::Bitmap idle = pf::drawScreen();
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const pf::Rect f = dotFrame(i);
        EXPECT_TRUE(near(at(idle, {f.midX(), f.midY()}), kCentreGrey)) << "every dot shows its grey centre";
        EXPECT_TRUE(near(at(idle, {f.minX() + 0.5, f.midY()}), {169, 169, 169}, 40)) << "and its ring";
    }

    // The finger rests on dot 1 after touching dot 0: both selected, dot 0 pointing right.
    auto finger = touchDown(dotCentre(0));
    touchStep(finger, pf::TouchPhase::Moved, dotCentre(1));
    const pf::Bitmap drawing = pf::drawScreen();
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(differingIn(idle, drawing, dotFrame(i)) > 0, i < 2) << "only the selected dots change";
    }
    const pf::Rect first = dotFrame(0), second = dotFrame(1);
    const double w = first.width();
    EXPECT_TRUE(near(at(drawing, {first.midX(), first.midY()}), kWhite)) << "a selected dot's white centre";
    EXPECT_TRUE(near(at(drawing, {first.midX(), first.midY() + 15}), kSelectedRed)) << "and its red disc";
    // The arrow of dot 0 points right, towards dot 1: red just inside its apex, not on the left.
    const double apex = 9 + 0.15 * w;
    EXPECT_TRUE(near(at(drawing, {first.midX() + apex - 3, first.midY()}), kArrowRed, 12));
    EXPECT_TRUE(near(at(drawing, {first.midX() - apex + 3, first.midY()}), kSelectedRed));
    EXPECT_TRUE(near(at(drawing, {second.midX(), second.midY() + 15}), kSelectedRed));
    // The line crosses the gap between the two dots, and nothing else in the gaps changes.
    const double gapX = (first.maxX() + second.minX()) / 2;
    EXPECT_TRUE(near(at(drawing, {gapX, first.midY()}), kSelectedRed, 40));
    const pf::Rect gapAbove(first.maxX(), first.minY(), second.minX() - first.maxX(), first.height() / 2 - 2);
    EXPECT_EQ(differingIn(idle, drawing, gapAbove), 0);
    // Inside a selected dot's circle the line is left out: between its white disc and its ring
    // the background shows, on the line's way too.
    const double whiteDisc = first.height() > 70 ? 34.5 : 25.5, ringInside = (w - 2) / 2;
    ASSERT_GT(ringInside - whiteDisc, 1.5);
    EXPECT_TRUE(near(at(drawing, {first.midX() + (whiteDisc + ringInside) / 2, first.midY()}), kWhite, 30));

    // Lifting the finger clears the selection: the dots look as before.
    touchStep(finger, pf::TouchPhase::Ended, dotCentre(1));
    d.pump(0);
    const pf::Bitmap after = pf::drawScreen();
    EXPECT_EQ(differingIn(idle, after, topLock()->lockView()->convertRectTo(topLock()->lockView()->bounds(), nullptr)),
              0);
}

// While the finger is down, each dot it left points its arrow towards the dot that followed: red
// just inside the apex, turned clockwise from straight up by (direction - 1) × 45°, and the
// selected disc's lighter red on the opposite side. A cancelled gesture leaves no arrow.
TEST_F(GestureGridPicture, EachArrowPointsToTheDotThatFollowed) {
    CLLockVC::showSettingLockVCInVC(home, {});
    d.pump(1);
    const pf::Bitmap idle = pf::drawScreen();
    auto finger = touchDown(dotCentre(4));
    // The next dot and the direction the dot before it points to (1 up … 8 up-left).
    const std::pair<int, int> moves[] = {{8, 4}, {5, 1}, {1, 8}, {0, 7}, {3, 5}, {7, 4}, {6, 7}, {2, 2}};
    int previous = 4;
    for (auto [next, direction] : moves) {
        SCOPED_TRACE(std::to_string(previous) + " to " + std::to_string(next));
        touchStep(finger, pf::TouchPhase::Moved, dotCentre(next));
        const pf::Bitmap drawing = pf::drawScreen();
        const pf::Rect f = dotFrame(previous);
        const double inside = 9 + 0.15 * f.width() - 3, turn = (direction - 1) * std::numbers::pi / 4;
        auto towards = [&](double angle) {
            return pf::Point{f.midX() + inside * std::sin(angle), f.midY() - inside * std::cos(angle)};
        };
        EXPECT_TRUE(near(at(drawing, towards(turn)), kArrowRed, 12));
        EXPECT_TRUE(near(at(drawing, towards(turn + std::numbers::pi)), kSelectedRed));
        previous = next;
    }
    touchStep(finger, pf::TouchPhase::Cancelled, dotCentre(2));
    d.pump(0);
    auto grid = topLock()->lockView();
    EXPECT_EQ(differingIn(idle, pf::drawScreen(), grid->convertRectTo(grid->bounds(), nullptr)), 0);
}

TEST_F(GestureGridPicture, AWrongPatternIsReportedInTheWarningColour) {
    keepPattern("0124");
    CLLockVC::showVerifyLockVCInVC(home, [] {}, {});
    d.pump(1);
    auto label = topLock()->label();
    const pf::Rect labelFrame = label->convertRectTo(label->bounds(), nullptr);
    const pf::Bitmap asked = pf::drawScreen();
    EXPECT_EQ(colouredIn(asked, labelFrame, kWarning), 0);

    draw("678");
    ASSERT_EQ(labelText(), "输入密码错误");
    d.pump(1);  // the shake is over
    const pf::Bitmap wrong = pf::drawScreen();
    EXPECT_GT(colouredIn(wrong, labelFrame, kWarning), 20) << "the warning text";
}
