// The chat's picture viewer: opened from a picture bubble at that picture, its counter, paging
// that resets a zoomed picture, closing back to the chat, and the status bar underneath.
#include "ChatFixture.h"

#include "messages/PhotoChartListView.h"
#include "platform/controllers/Screen.h"
#include "platform/controllers/PhotoLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/TouchSynth.h"
#include "platform/ui/Window.h"

using namespace messages_test;

namespace {

struct ChatPictureViewer : ChatTest {
    // `count` pictures (ids 1…count), each served as a small PNG, the thumbnails too.
    void openWithPictures(int count) {
        auto png = pf::PhotoLibrary::plainPicture(40, 30, 200, 80, 60)->pngData();
        const std::string bytes(png.begin(), png.end());
        std::vector<pf::Value> page;
        for (int i = count; i >= 1; --i) {
            const std::string name = "/pic/p" + std::to_string(i);
            service.replyRaw(name + ".png", 200, bytes, "image/png");
            service.replyRaw(name + "_small.png", 200, bytes, "image/png");
            page.push_back(picture(std::to_string(i), service.url(name + ".png"), pf::format("2026-01-15 09:0%d:00", i)));
        }
        service.reply(kViewPath, chatPage(page));
        openChat();
    }
    void tapPicture(long row) {
        ASSERT_TRUE(d.tapView(cell(row)->contentBtn()->viewWithTag(1001))) << d.lastError();
        d.pump(1);
    }
    std::shared_ptr<PhotoChartListView> viewer() const {
        for (const auto& v : d.window()->subviews()) {
            if (auto viewer = std::dynamic_pointer_cast<PhotoChartListView>(v)) return viewer;
        }
        return nullptr;
    }
    // The counter the viewer shows ("2/5"), "(none)" when it shows none.
    std::string counter() const {
        if (!viewer()) return "(closed)";
        for (const auto& text : textsIn(viewer())) {
            if (text.find('/') != std::string::npos) return text;
        }
        return "(none)";
    }
    // The viewer's paging scroller and its black backdrop (the view under everything else).
    std::shared_ptr<pf::ScrollView> scroller() const {
        for (const auto& v : viewer()->subviews()) {
            if (auto s = std::dynamic_pointer_cast<pf::ScrollView>(v)) return s;
        }
        return nullptr;
    }
    std::shared_ptr<pf::View> backdrop() const { return viewer()->subviews().front(); }
    std::shared_ptr<ImgScrollView> page(long index) const {
        const double slot = scroller()->frame().width();
        for (const auto& v : scroller()->subviews()) {
            auto p = std::dynamic_pointer_cast<ImgScrollView>(v);
            if (p && long(p->frame().x() / slot) == index) return p;
        }
        return nullptr;
    }
    void flickTo(long index) {
        auto pages = scroller();
        pages->simulateDrag(-(double(index) * pages->frame().width() - pages->contentOffset().x) * 0.6, 0, 8, true);
        d.pump(1);
    }
};

TEST_F(ChatPictureViewer, OpensAtTheTappedPictureAndCountsThePictures) {
    openWithPictures(5);
    // The thumbnails stand in the rows ("_small" before ".png").
    EXPECT_GE(service.requestCount("/pic/p2_small.png"), 1u);
    tapPicture(1);
    ASSERT_TRUE(viewer());
    EXPECT_EQ(counter(), "2/5");
    EXPECT_EQ(scroller()->subviews().size(), 5u);  // every page made at once
    EXPECT_DOUBLE_EQ(scroller()->contentOffset().x, scroller()->frame().width()) << "the tapped picture shows";
    EXPECT_GE(service.requestCount("/pic/p2.png"), 1u);  // the full-size picture
    flickTo(3);
    EXPECT_EQ(counter(), "4/5");
}

TEST_F(ChatPictureViewer, OnePictureCountsOneOfOne) {
    openWithPictures(1);
    tapPicture(0);
    EXPECT_EQ(counter(), "1/1");
}

TEST_F(ChatPictureViewer, PagingAwayFromAZoomedPictureResetsItWhenTheScrollerSettles) {
    openWithPictures(3);
    tapPicture(0);
    d.pump(1);  // the full picture arrives: now it zooms
    auto first = page(0);
    pf::TouchSynth::doubleTapView(first);
    d.pump(1);
    ASSERT_GT(first->zoomScale(), 1);
    flickTo(1);
    EXPECT_EQ(counter(), "2/3");
    EXPECT_EQ(first->zoomScale(), 1);
}

TEST_F(ChatPictureViewer, ASingleTapClosesItAndTheStatusBarComesBackAsItWas) {
    openWithPictures(2);
    struct Case {
        bool hiddenBefore;
    } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hiddenBefore);
        chat->setStatusBarHiden(c.hiddenBefore);
        tapPicture(1);
        EXPECT_TRUE(chat->statusBarHiden());
        EXPECT_EQ(backdrop()->alpha, 1);
        EXPECT_EQ(backdrop()->backgroundColor, pf::Color::black());
        ASSERT_TRUE(d.tapView(page(1))) << d.lastError();
        d.pump(1);
        EXPECT_FALSE(viewer());
        EXPECT_EQ(chat->statusBarHiden(), c.hiddenBefore);
    }
}

}  // namespace
