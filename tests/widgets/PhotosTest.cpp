#include <gtest/gtest.h>

#include "KitFixture.h"
#include "platform/lists/CollectionView.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/TouchSynth.h"
#include "platform/controllers/Device.h"
#include "platform/ui/TextMetrics.h"
#include "support/ViewTree.h"
#include "widgets/ImgScrollView.h"
#include "widgets/MateImagesCell.h"
#include "widgets/PhotoImageCell.h"
#include "widgets/PhotoListView.h"

namespace {

pf::HttpResponse pngReply(int w, int h) {
    auto bytes = pf::Image::fromPixels(w, h, std::vector<unsigned char>(size_t(w) * size_t(h) * 4, 120))->pngData();
    pf::HttpResponse r;
    r.status = 200;
    r.body.assign(bytes.begin(), bytes.end());
    r.headers["content-type"] = "image/png";
    return r;
}

struct TapCounter : ImgScrollViewDelegate {
    int taps = 0;
    void tapImageViewTappedWithObject(ImgScrollView&) override { ++taps; }
};

// A thumbnail grid whose cells carry an image view tagged 1992, or PhotoImageCells.
class Thumbnails : public pf::CollectionViewDataSource {
public:
    Thumbnails(long count, bool tagged) : count_(count), tagged_(tagged) {}
    long numberOfItemsInSection(pf::CollectionView&, long) override { return count_; }
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& cv,
                                                                   const pf::IndexPath& ip) override {
        auto cell = cv.dequeueReusableCell(tagged_ ? "tagged" : PhotoImageCell::kReuseIdentifier, ip);
        if (tagged_ && cell->contentView()->subviews().empty()) {
            auto image = std::make_shared<pf::ImageView>(pf::Rect(0, 0, 80, 80));
            image->tag = PhotoListView::kThumbnailTag;
            image->setImage(pf::Image::fromPixels(4, 4, std::vector<unsigned char>(64, 90)));
            cell->contentView()->addSubview(image);
        }
        return cell;
    }

private:
    long count_;
    bool tagged_;
};

class PhotosTest : public KitFixture {
protected:
    std::shared_ptr<pf::CollectionView> grid(long count, bool tagged) {
        auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
        layout->itemSize = {80, 80};
        auto cv = std::make_shared<pf::CollectionView>(pf::Rect(0, 100, 375, 200), layout);
        cv->registerClass<pf::CollectionViewCell>("tagged");
        PhotoImageCell::registerIn(*cv);
        source = std::make_shared<Thumbnails>(count, tagged);
        cv->setDataSource(source);
        window()->addSubview(cv);
        pump();
        return cv;
    }
    // The page of the open browser that a touch in the middle of the screen lands on.
    std::shared_ptr<ImgScrollView> shownPage() const {
        for (auto v = driver->viewAt(kMiddle); v; v = v->superview()) {
            if (auto page = std::dynamic_pointer_cast<ImgScrollView>(v)) return page;
        }
        return nullptr;
    }
    // The progress bar `page` shows; nullptr while it shows none.
    std::shared_ptr<pf::ProgressView> shownProgress(const std::shared_ptr<pf::View>& page) const {
        for (const auto& v : driver->visibleViews()) {
            auto bar = std::dynamic_pointer_cast<pf::ProgressView>(v);
            if (bar && bar->isDescendantOf(page.get())) return bar;
        }
        return nullptr;
    }
    static constexpr pf::Point kMiddle{187.5, 333.5};
    std::shared_ptr<Thumbnails> source;
};

TEST_F(PhotosTest, PhotoAddressIsReadFromTextsAndDictionaries) {
    using V = pf::Value;
    const struct {
        V photo;
        std::string address, full;
    } cases[] = {
        {V("http://h/a_small.jpg"), "http://h/a_small.jpg", "http://h/a.jpg"},
        {V::makeDict({{"aaa", "http://h/other.png"}, {"bigpicPath", "http://h/b_small.png"}}), "http://h/b_small.png",
         "http://h/b.png"},
        {V::makeDict({{"bigpicPath", ""}, {"photoUrl", "https://h/c_small.webp"}}), "https://h/c_small.webp",
         "https://h/c.webp"},
        {V::makeDict({{"id", 7}, {"pic", "HTTPS://h/d_small.JPEG"}}), "HTTPS://h/d_small.JPEG", "https://h/d.JPEG"},
        {V::makeDict({{"name", "a.png"}, {"pic", "http://h/e.gif"}}), "", ""},
        {V(12), "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.photo.toJson());
        EXPECT_EQ(PhotoListView::pictureAddress(c.photo), c.address);
        EXPECT_EQ(PhotoListView::fullSizeAddress(c.photo), c.full);
    }
}

TEST_F(PhotosTest, BrowserOpensOnTheTappedPhotoFromItsThumbnailAndLeavesWhenClosed) {
    auto cv = grid(3, true);
    auto photos = pf::Value::makeArray(
        {"http://h/1_small.jpg", pf::Value::makeDict({{"bigpicPath", "http://h/2_small.jpg"}}), "http://h/3_small.jpg"});
    std::weak_ptr<PhotoListView> weak;
    {
        auto browser = PhotoListView::create(window()->bounds());
        weak = browser;
        EXPECT_EQ(browser->superview(), nullptr);  // not on the window before it opens
        auto counter = harness::firstOf<pf::Label>(browser);
        ASSERT_TRUE(counter);
        EXPECT_EQ(counter->text(), "0/0");
        browser->clickCollectionViewCellAction()(cv, pf::IndexPath::forItem(1, 0), photos);
    }
    auto browser = weak.lock();
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->superview(), window());
    EXPECT_TRUE(driver->sees("2/3"));
    // The picture grows from its thumbnail: the page shows the thumbnail's picture until the photo
    // comes, and its photo loads first.
    auto thumb = std::dynamic_pointer_cast<pf::ImageView>(
        cv->cellForItemAtIndexPath(pf::IndexPath::forItem(1, 0))->viewWithTag(PhotoListView::kThumbnailTag));
    ASSERT_TRUE(thumb);
    auto page = shownPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->imageView()->image(), thumb->image());
    EXPECT_TRUE(page->lastLoadWasHighPriority());
    EXPECT_EQ(requestedUrls(), (std::vector<std::string>{"http://h/1.jpg", "http://h/2.jpg", "http://h/3.jpg"}));

    ASSERT_TRUE(driver->swipe(pf::SwipeDirection::Left));
    pump(1);
    EXPECT_TRUE(driver->sees("3/3"));
    ASSERT_NE(shownPage(), page);
    ASSERT_NE(shownPage(), nullptr);
    EXPECT_FALSE(shownPage()->lastLoadWasHighPriority());
    ASSERT_TRUE(driver->swipe(pf::SwipeDirection::Right));
    pump(1);
    EXPECT_TRUE(driver->sees("2/3"));
    ASSERT_EQ(shownPage(), page);

    // A tap closes it: the picture goes back to the thumbnail, then the browser leaves the window.
    ASSERT_TRUE(driver->tapAt(kMiddle));
    pump(0.35);  // the single tap waits for a possible second one
    const auto picture = page->imageView();
    EXPECT_EQ(picture->convertRectTo(picture->bounds(), nullptr), thumb->convertRectTo(thumb->bounds(), nullptr));
    pump(0.3);
    EXPECT_EQ(browser->superview(), nullptr);
    EXPECT_FALSE(driver->sees("2/3"));
    browser.reset();
    EXPECT_TRUE(weak.expired());
}

TEST_F(PhotosTest, BrowserIgnoresAnIndexOutsideTheListAndFadesInWithoutATaggedThumbnail) {
    auto cv = grid(2, false);
    auto photos = pf::Value::makeArray({"http://h/1.jpg", "http://h/2.jpg"});
    auto browser = PhotoListView::photoListView();
    for (long index : {2L, -1L}) browser->open(cv, pf::IndexPath::forItem(index, 0), photos);
    browser->open(cv, pf::IndexPath::forItem(0, 0), pf::Value::makeArray());
    EXPECT_EQ(browser->superview(), nullptr);
    EXPECT_TRUE(http->calls().empty());

    browser->open(cv, pf::IndexPath::forItem(0, 0), photos);
    EXPECT_EQ(browser->superview(), window());
    EXPECT_TRUE(driver->sees("1/2"));
    // No thumbnail to grow from: the page shows nothing until its photo comes, and closing fades
    // the whole browser out.
    auto page = shownPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->imageView()->image(), nullptr);
    browser->close();
    EXPECT_FALSE(driver->sees("1/2"));
    pump(0.3);
    EXPECT_EQ(browser->superview(), nullptr);
}

TEST_F(PhotosTest, PageLoadsWithProgressThenFitsAndZoomsTheWidth) {
    auto page = ImgScrollView::create(pf::Rect(0, 0, 320, 480));
    window()->addSubview(page);
    page->setIsCurrentIndex(true);
    page->setImage(pf::Value::makeDict({{"photoUrl", "HTTP://h/p.png"}}), "default_img_banner");
    EXPECT_EQ(requestedUrls(), std::vector<std::string>{"http://h/p.png"});
    EXPECT_TRUE(page->lastLoadWasHighPriority());
    EXPECT_EQ(page->imageView()->displayText(), "default_img_banner");
    auto bar = shownProgress(page);
    ASSERT_TRUE(bar);
    EXPECT_EQ(page->maximumZoomScale, 1);
    http->calls()[0].task->reportProgress(0.4);
    EXPECT_DOUBLE_EQ(bar->progress(), 0.4);

    http->respond(0, pngReply(100, 50));
    pump(0.1);
    EXPECT_DOUBLE_EQ(bar->progress(), 1);
    EXPECT_EQ(shownProgress(page), nullptr);
    EXPECT_EQ(page->maximumZoomScale, 3);
    EXPECT_EQ(page->imageView()->frame(), pf::Rect(0, 0, 320, 160));
    EXPECT_EQ(page->imageContainerView()->frame(), pf::Rect(0, 160, 320, 160));  // centred

    page->setIsCurrentIndex(false);
    page->setImage(pf::Value("http://h/q.png"), "default_img_banner");  // a new picture starts at 1×
    EXPECT_FALSE(page->lastLoadWasHighPriority());
    EXPECT_EQ(page->maximumZoomScale, 1);
    EXPECT_EQ(page->zoomScale(), 1);
}

TEST_F(PhotosTest, PageDoubleTapZoomsInAndOutAndSingleTapReachesTheDelegate) {
    auto page = ImgScrollView::create(pf::Rect(0, 0, 320, 480));
    auto counter = std::make_shared<TapCounter>();
    page->setI_delegate(counter);
    window()->addSubview(page);
    page->setImage(pf::Image::fromPixels(100, 150, std::vector<unsigned char>(100 * 150 * 4, 60)));
    pump();
    ASSERT_TRUE(pf::TouchSynth::doubleTapView(page));
    pump(0.5);
    EXPECT_DOUBLE_EQ(page->zoomScale(), 3);
    ASSERT_TRUE(pf::TouchSynth::doubleTapView(page));
    pump(0.5);
    EXPECT_DOUBLE_EQ(page->zoomScale(), 1);
    EXPECT_EQ(counter->taps, 0);
    ASSERT_TRUE(pf::TouchSynth::tapView(page));
    pump(0.5);
    EXPECT_EQ(counter->taps, 1);
}

TEST_F(PhotosTest, PageGoesBackToItsStartRectangleAndDropsItsDownload) {
    auto page = ImgScrollView::create(pf::Rect(0, 0, 320, 480));
    window()->addSubview(page);
    page->setContentWithFrame(pf::Rect(10, 120, 80, 80));
    page->setImage(pf::Value("http://h/p.png"), "default_img_banner");
    ASSERT_TRUE(shownProgress(page));
    page->rechangeInitRdct();
    EXPECT_EQ(shownProgress(page), nullptr);
    EXPECT_EQ(page->imageView()->contentMode, pf::ContentMode::ScaleAspectFill);
    EXPECT_EQ(page->imageContainerView()->frame(), page->bounds());
    EXPECT_EQ(page->imageView()->frame(), pf::Rect(10, 120, 80, 80));
    http->respond(0, pngReply(100, 50));
    pump(0.1);
    EXPECT_EQ(page->imageView()->displayText(), "default_img_banner");  // the late picture is not shown
}

struct DeleteRecorder : PhotoImageCellDelegate {
    std::vector<long> indexes;
    void dealCancleImageIndex(long index) override { indexes.push_back(index); }
};

TEST_F(PhotosTest, PhotoCellCornerButtonReportsItsTag) {
    auto cell = PhotoImageCell::create();
    auto recorder = std::make_shared<DeleteRecorder>();
    cell->setDelegate(recorder);
    cell->setFrame(pf::Rect(0, 100, 80, 80));
    cell->medal_button()->tag = 4;
    window()->addSubview(cell);
    pump();
    EXPECT_EQ(cell->photo_image()->frame(), pf::Rect(0, 0, 80, 80));
    EXPECT_EQ(cell->medal_button()->frame(), pf::Rect(60, 0, 20, 20));
    ASSERT_TRUE(driver->tapView(cell->medal_button()));
    EXPECT_EQ(recorder->indexes, std::vector<long>{4});
}

}  // namespace

TEST_F(PhotosTest, ThumbnailBadgeFollowsTheScreenFontStep) {
    // On a 667-point screen the step is +1 from system 9 on, +2 before.
    const struct {
        const char* system;
        double fontSize;
    } cases[] = {{"9.3", 12}, {"8.4", 13}};
    for (const auto& c : cases) {
        pf::Device::current().systemVersion = c.system;
        MateImagesCell cell;
        const auto& badge = cell.number_label();
        EXPECT_EQ(badge->font().size, c.fontSize) << c.system;
        EXPECT_EQ(badge->backgroundColor, pf::Color::rgb255(253, 55, 96, 0.5));
        EXPECT_EQ(cell.mate_collection_image()->tag, PhotoListView::kThumbnailTag);
        cell.setFrame({0, 0, 80, 80});
        cell.layoutIfNeeded();
        // Across the bottom, as high as its font's line and 6.
        EXPECT_EQ(badge->frame().height(), pf::TextMetrics::current().lineHeight(badge->font()) + 6) << c.system;
        EXPECT_DOUBLE_EQ(badge->convertRectTo(badge->bounds(), &cell).maxY(), 80) << c.system;
    }
}
