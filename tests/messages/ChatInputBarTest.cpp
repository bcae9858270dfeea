// The chat input bar: sending on Return and "发送", growing up to four lines, the face board (its
// pages, a face chosen, the delete key) and the keyboard and panels under the bar.
#include "MessagesFixture.h"

#include "core/QRVEmotion.h"
#include "messages/ChatTextView.h"
#include "messages/FaceScrollView.h"
#include "messages/FaceView.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Keyboard.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/TextView.h"

using namespace messages_test;

namespace {

struct ChatInputBar : MessagesTest {
    std::shared_ptr<BaseViewController> host = std::make_shared<BaseViewController>();
    std::shared_ptr<ChatTextView> bar;
    std::vector<std::string> sent;
    std::vector<double> heights;

    void SetUp() override {
        MessagesTest::SetUp();
        nav->pushViewController(host, false);
        d.pump(0);
        const double W = pf::Screen::main().bounds().width();
        const double H = host->view()->bounds().height();
        bar = ChatTextView::create({0, H - 50, W, 50});
        host->view()->addSubview(bar);
        bar->setSendMsgBlock([this](const std::string& text) { sent.push_back(text); });
        bar->setHeightDidChangeBlock([this](double h) { heights.push_back(h); });
        d.pump(0);
    }
    // The bar outlives the fixture's lists (the window lets go of it last).
    void TearDown() override {
        bar->setSendMsgBlock({});
        bar->setHeightDidChangeBlock({});
        MessagesTest::TearDown();
    }
    void typeText(const std::string& text) {
        if (!bar->textView()->isFirstResponder()) {
            ASSERT_TRUE(d.tapView(bar->textView())) << d.lastError();
        }
        ASSERT_TRUE(d.type(text)) << d.lastError();
    }
    // The view of class T on screen inside `in`, nullptr when none shows.
    template <class T>
    std::shared_ptr<T> shownIn(const pf::View& in) const {
        for (const auto& v : d.visibleViews()) {
            auto t = std::dynamic_pointer_cast<T>(v);
            if (t && t->isDescendantOf(&in)) return t;
        }
        return nullptr;
    }
    // Taps the board's cell `index` of page 0 (0…20; 20 is the delete key): seven cells of a
    // seventh of the screen's width to a row of 50 points.
    void tapCell(long index) {
        auto board = shownIn<FaceView>(*bar);
        ASSERT_TRUE(board) << d.describe();
        const double cell = pf::Screen::main().bounds().width() / FaceView::kColumns;
        const pf::Point inBoard{(double(index % 7) + 0.5) * cell, double(index / 7) * 50 + 25};
        ASSERT_TRUE(d.tapAt(board->convertPointTo(inBoard, nullptr))) << d.lastError();
        d.pump(0);
    }
    // The switch to the face board shows a face, to the keyboard a keyboard (the catalogue's
    // symbols of its two pictures); the more button a plus, the panel's picture button a picture.
    static constexpr const char* kFaceSwitch = "☺";
    static constexpr const char* kKeyboardSwitch = "⌨";
    static constexpr const char* kMore = "+";
    static constexpr const char* kPicture = "🖼";
    void openBoard() {
        ASSERT_TRUE(d.tap(kFaceSwitch)) << d.lastError();
        d.pump(0.5);
    }
    std::string text() const { return bar->textView()->text(); }
    double barHeight() const { return bar->frame().height(); }
    // The face names of the resources' list, in board order.
    static std::string face(long index) { return QRVEmotion::faceList().keys().at(size_t(index)); }
};

TEST_F(ChatInputBar, ReturnAndTheBoardsSendButtonHandOverTheWholeTextAndEmptyTheBar) {
    typeText("你好 明天见");
    ASSERT_TRUE(d.pressReturn());
    // A fifth-line text goes out whole, Return is never inserted, the bar is one line again.
    typeText("第一行很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长");
    const double grown = barHeight();
    ASSERT_TRUE(d.pressReturn());
    EXPECT_GT(grown, 50);
    EXPECT_LE(barHeight(), 50);
    ASSERT_TRUE(d.pressReturn());  // an empty bar sends "" as well: the owner decides
    openBoard();
    tapCell(0);
    ASSERT_TRUE(d.tap(FaceScrollView::kSendTitle)) << d.lastError();
    EXPECT_EQ(sent, (std::vector<std::string>{"你好 明天见", "第一行很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长", "",
                                              face(0)}));
    EXPECT_EQ(text(), "");
}

TEST_F(ChatInputBar, GrowsUpToFourLinesAndBackNeverBelowOne) {
    typeText("一");
    const double oneLine = barHeight();
    const double top = bar->frame().maxY();
    std::vector<double> byLines{oneLine};
    for (int line = 2; line <= 5; ++line) {
        bar->textView()->setText(text() + "\n行");
        bar->textViewEmjoyDidChange();
        byLines.push_back(barHeight());
    }
    // Lines 2 to 4 each grow the bar by a line; the fifth keeps the four-line height and scrolls.
    EXPECT_LT(byLines[0], byLines[1]);
    EXPECT_LT(byLines[1], byLines[2]);
    EXPECT_LT(byLines[2], byLines[3]);
    EXPECT_EQ(byLines[4], byLines[3]);
    EXPECT_GT(bar->textView()->contentOffsetY(), 0);
    EXPECT_EQ(bar->frame().maxY(), top);  // it grows upwards
    EXPECT_EQ(heights.back(), bar->superview()->bounds().height() - bar->frame().y());
    // Deleting lines shrinks it back, never below one line.
    for (int i = 0; i < 12; ++i) bar->deleteEmojiStringAction();
    EXPECT_EQ(text(), "");
    EXPECT_EQ(barHeight(), oneLine);
    EXPECT_EQ(bar->frame().maxY(), top);
}

TEST_F(ChatInputBar, TheDeleteKeyTakesAWholeFaceAtTheEndOrOneCharacter) {
    const std::string smile = face(0);  // a face name of the list, "[…]"
    struct Case {
        std::string text;
        std::optional<pf::Range> selection;
        std::string after;
    } cases[] = {
        {"好的" + smile, {}, "好的"},                                // a trailing face goes whole
        {"好的[不是表情]", {}, "好的[不是表情"},                      // a bracket closing no face: one character
        {"好的" + smile + "!", {}, "好的" + smile},                  // a face and one more character
        {"", {}, ""},                                                 // nothing to delete
        {"abcdef", pf::Range{1, 3}, "aef"},                           // a selection goes
        {"abc" + smile + "xyz", pf::Range{2, 0}, "abc" + smile + "xy"},  // a caret inside: still the end
    };
    openBoard();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        bar->textView()->setText(c.text);
        if (c.selection) bar->textView()->setSelectedRange(*c.selection);
        tapCell(FaceView::kFacesPerPage);  // the delete key
        EXPECT_EQ(text(), c.after);
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(ChatInputBar, AFaceReplacesTheSelection) {
    openBoard();
    bar->textView()->setText("今天天气不错");
    bar->textView()->setSelectedRange({2, 2});
    tapCell(1);
    EXPECT_EQ(text(), "今天" + face(1) + "不错");
    tapCell(1);  // the same face again, now at the end (the caret stands there)
    EXPECT_EQ(text(), "今天" + face(1) + "不错" + face(1));
}

TEST_F(ChatInputBar, TwentyFacesMakeAPage) {
    auto faces = [](size_t count) {
        std::vector<FaceView::Entry> list;
        for (size_t i = 0; i < count; ++i) list.push_back({pf::format("[f%zu]", i), "expression_01"});
        return FaceView::pages(list);
    };
    struct Case {
        size_t faces;
        std::vector<size_t> pageSizes;  // each with the delete key last
    } cases[] = {{0, {1}}, {20, {21}}, {21, {21, 2}}, {40, {21, 21}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.faces);
        auto pages = faces(c.faces);
        std::vector<size_t> sizes;
        for (const auto& page : pages) {
            sizes.push_back(page.size());
            EXPECT_EQ(page.back().chs, "删除");
        }
        EXPECT_EQ(sizes, c.pageSizes);
    }
    // The resources' board: its pages, and the page dots following the scroller.
    const size_t resourcePages = faces(QRVEmotion::faceList().size()).size();
    ASSERT_GT(resourcePages, 1u);
    openBoard();
    const std::string of = "/" + std::to_string(resourcePages);
    EXPECT_TRUE(d.sees("1" + of)) << d.describe();
    auto pages = shownIn<pf::ScrollView>(*bar);
    ASSERT_TRUE(pages);
    pages->setContentOffset({pf::Screen::main().bounds().width() * 1.5, 0});
    EXPECT_TRUE(d.sees("2" + of)) << d.describe();
}

TEST_F(ChatInputBar, TheBoardAndThePanelRaiseTheBarAndTheKeyboardTakesTheirPlace) {
    const double resting = bar->frame().y();
    openBoard();
    EXPECT_TRUE(d.sees(FaceScrollView::kSendTitle)) << "the board shows";
    EXPECT_TRUE(d.sees(kKeyboardSwitch));
    EXPECT_FALSE(d.sees(kFaceSwitch));
    EXPECT_EQ(bar->frame().y(), resting - FaceScrollView::kHeight);
    EXPECT_EQ(heights.back(), 50 + FaceScrollView::kHeight);
    // The keyboard coming up hides the board and puts the bar on it; the switch deselects when
    // the keyboard's animation ends.
    ASSERT_TRUE(d.tapView(bar->textView()));
    EXPECT_FALSE(d.sees(FaceScrollView::kSendTitle));
    const double keyboard = pf::Keyboard::heightForScreenWidth(pf::Screen::main().bounds().width());
    EXPECT_EQ(heights.back(), keyboard + 50);
    EXPECT_EQ(bar->frame().maxY(), bar->superview()->convertRectFrom(pf::Keyboard::shared().frame(), nullptr).y());
    d.pump(0.5);
    EXPECT_TRUE(d.sees(kFaceSwitch));
    // The more panel: its two buttons, under the raised bar; dismiss puts everything back.
    ASSERT_TRUE(d.tap(kMore)) << d.lastError();
    d.pump(0.5);
    EXPECT_TRUE(d.sees(kPicture));
    EXPECT_FALSE(d.sees(FaceScrollView::kSendTitle));
    EXPECT_TRUE(d.coverOf(bar->pictureButton()) == nullptr);
    EXPECT_EQ(bar->frame().y(), resting - FaceScrollView::kHeight);
    bar->dismiss();
    d.pump(0.5);
    EXPECT_FALSE(d.sees(kPicture));
    EXPECT_FALSE(pf::Keyboard::shared().isVisible());
    EXPECT_EQ(bar->frame().y(), resting);
    EXPECT_EQ(heights.back(), 50);
}

}  // namespace
