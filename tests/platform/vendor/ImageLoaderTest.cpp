#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <map>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/InputLimits.h"
#include "platform/foundation/Reset.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Sandbox.h"
#include "platform/controllers/Screen.h"
#include "platform/lists/TableView.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/vendor/ImageLoader.h"
#include "support/FakeService.h"
#include "support/HostileInput.h"

using namespace pf;

namespace {

const char* kAccept = "text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,*/*;q=0.8";

std::string pngOf(int w, int h) {
    auto image = Image::fromPixels(w, h, std::vector<unsigned char>(size_t(w) * size_t(h) * 4, 200));
    auto bytes = image->pngData();
    return std::string(bytes.begin(), bytes.end());
}

std::string pngOfWidth(int w) { return pngOf(w, 2); }

// What a picture holds in memory: its pixels and the bytes it was decoded from.
size_t memoryOf(const Image& image) { return image.pixels().size() + image.data().size(); }

// A list whose rows each show their own picture, noting every picture a row was given.
struct PictureRows : TableViewDataSource {
    std::function<std::string(long row)> urlOf;
    long count = 0;
    std::map<std::string, std::weak_ptr<Image>> given;
    double side = 0;  // the rows' picture views, square, when given a size

    long numberOfSectionsInTableView(TableView&) override { return 1; }
    long numberOfRowsInSection(TableView&, long) override { return count; }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& t, const IndexPath& p) override {
        auto cell = t.dequeueReusableCell("Cell", p);
        if (side > 0) cell->imageView()->setFrame(Rect(0, 0, side, side));
        ImageLoader::shared().setImage(cell->imageView(), urlOf(p.row), "set_news", {},
                                       [this](const ImageLoadResult& r) {
                                           if (r.image) given[r.url] = r.image;
                                       });
        return cell;
    }
};

class ImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAll();
        Clock::useVirtual();
        savedBundle = Sandbox::bundlePath();
        auto bundle = FileManager::join(Sandbox::useTemporaryHome(), "bundle");
        ASSERT_TRUE(FileManager::writeFile(FileManager::join(bundle, "images/catalog.json"),
                                           R"({"set_news": {"w": 40, "h": 40}})"));
        Sandbox::setBundlePath(bundle);
        ImageLoader::shared().setAcceptHeader(kAccept);
        service.replyRaw("/pic/a.png", 200, pngOfWidth(4), "image/png");
        service.replyRaw("/pic/b@2x.png", 200, pngOfWidth(8), "image/png");
    }
    void TearDown() override {
        Sandbox::setBundlePath(savedBundle);
        resetAll();
    }
    static double widthShown(const std::shared_ptr<ImageView>& v) { return v->image() ? v->image()->size().width : -1; }
    void pump(double s = 1) { RunLoop::main().pump(s); }
    // Loads `url` into a new view; where the picture came from.
    ImageCacheType load(const std::string& url) {
        auto view = std::make_shared<ImageView>();
        ImageCacheType from = ImageCacheType::None;
        loader.setImage(view, url, "", {}, [&](const ImageLoadResult& r) { from = r.cacheType; });
        pump();
        EXPECT_TRUE(view->image() && view->image()->pixelWidth() > 0) << url;
        return from;
    }
    static void setLimits(const std::function<void(InputLimits&)>& change) {
        InputLimits limits = InputLimits::current();
        change(limits);
        InputLimits::set(limits);
    }

    harness::FakeService service;
    ImageLoader& loader = ImageLoader::shared();
    std::string savedBundle;
};

TEST_F(ImageLoaderTest, CacheHitDoesNotFetchAgain) {
    auto first = std::make_shared<ImageView>();
    std::vector<ImageLoadResult> results;
    loader.setImage(first, service.url("/pic/a.png"), "set_news", {},
                    [&](const ImageLoadResult& r) { results.push_back(r); });
    EXPECT_EQ(first->displayText(), "set_news");  // the placeholder until the picture is there
    pump();
    EXPECT_EQ(widthShown(first), 4);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].cacheType, ImageCacheType::None);
    EXPECT_EQ(service.requestCount("/pic/a.png"), 1u);
    EXPECT_EQ(service.lastRequest("/pic/a.png")->header("accept"), kAccept);

    auto second = std::make_shared<ImageView>();
    loader.setImage(second, service.url("/pic/a.png"), "set_news");
    EXPECT_EQ(widthShown(second), 4);  // from memory, at once

    loader.clearMemory();
    auto third = std::make_shared<ImageView>();
    loader.setImage(third, service.url("/pic/a.png"), "set_news", {},
                    [&](const ImageLoadResult& r) { results.push_back(r); });
    pump();
    EXPECT_EQ(widthShown(third), 4);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].cacheType, ImageCacheType::Disk);
    EXPECT_EQ(service.requestCount("/pic/a.png"), 1u);

    // Two targets waiting for the same address share one fetch.
    auto b1 = std::make_shared<ImageView>(), b2 = std::make_shared<ImageView>();
    loader.setImage(b1, service.url("/pic/b@2x.png"));
    loader.setImage(b2, service.url("/pic/b@2x.png"));
    pump();
    EXPECT_EQ(widthShown(b1), 4);  // 8 pixels at scale 2
    EXPECT_EQ(widthShown(b2), 4);
    EXPECT_EQ(service.requestCount("/pic/b@2x.png"), 1u);
}

TEST_F(ImageLoaderTest, TheNewestAddressWins) {
    service.delay("/pic/a.png", 2);
    auto view = std::make_shared<ImageView>();
    int oldCompletions = 0;
    loader.setImage(view, service.url("/pic/a.png"), "set_news", {}, [&](const ImageLoadResult&) { ++oldCompletions; });
    ASSERT_TRUE(service.waitForRequest("/pic/a.png"));
    loader.setImage(view, service.url("/pic/b@2x.png"), "set_news");
    pump(1);
    EXPECT_EQ(widthShown(view), 4);
    pump(2);  // the older picture arrives late and is cached, but not shown
    EXPECT_EQ(widthShown(view), 4);
    EXPECT_EQ(view->image()->pixelWidth(), 8);
    EXPECT_EQ(oldCompletions, 0);
    EXPECT_TRUE(loader.cachedImage(service.url("/pic/a.png")));

    // The same holds for a button's image per state, and a cancelled target is left alone.
    auto button = Button::create();
    loader.setImage(button, ControlState::Normal, service.url("/pic/a.png"));
    EXPECT_EQ(button->imageForState(ControlState::Normal)->pixelWidth(), 4);
    loader.clearMemory();
    loader.setImage(button, ControlState::Normal, service.url("/pic/b@2x.png"), "set_news");
    loader.cancel(button);
    pump();
    EXPECT_EQ(button->imageForState(ControlState::Normal)->name(), "set_news");
}

TEST_F(ImageLoaderTest, ClearingEmptiesTheDiskCacheAndFailuresKeepThePlaceholder) {
    auto view = std::make_shared<ImageView>();
    loader.setImage(view, service.url("/pic/a.png"));
    pump();
    std::string file = FileManager::join(FileManager::join(Sandbox::cachesPath(), "ImageCache"),
                                         md5Hex(service.url("/pic/a.png")));
    ASSERT_TRUE(FileManager::exists(file));
    EXPECT_EQ(loader.diskCacheSize(), *FileManager::fileSize(file));
    EXPECT_EQ(loader.diskCacheCount(), 1u);

    // A folder holding what the cache did not write (the member's photo) is not the cache's own:
    // nothing goes from it. Then what the cache did not write stays, a folder at a picture's name.
    const std::string folder = loader.cacheFolder();
    ASSERT_TRUE(FileManager::writeFile(FileManager::join(folder, "holiday.jpg"), "the member's"));
    bool cleared = false;
    loader.clearDisk([&] { cleared = true; });
    pump();
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(FileManager::exists(file));
    EXPECT_EQ(FileManager::readFile(FileManager::join(folder, "holiday.jpg")), "the member's");
    ASSERT_EQ(::unlink(FileManager::join(folder, "holiday.jpg").c_str()), 0);
    ASSERT_TRUE(FileManager::writeFile(FileManager::join(folder, md5Hex("folder") + "/inside"), "kept"));
    testing::internal::CaptureStderr();
    loader.clearDisk();
    pump();
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(FileManager::exists(file));
    EXPECT_EQ(FileManager::readFile(FileManager::join(folder, md5Hex("folder") + "/inside")), "kept");
    ASSERT_TRUE(FileManager::removeItem(FileManager::join(folder, md5Hex("folder"))));
    EXPECT_EQ(loader.diskCacheSize(), 0u);
    loader.clearMemory();
    loader.setImage(view, service.url("/pic/a.png"));
    pump();
    EXPECT_EQ(service.requestCount("/pic/a.png"), 2u);  // fetched again

    service.replyRaw("/pic/gone.png", 404, "{}");
    service.replyRaw("/pic/page.png", 200, "<html></html>", "text/html");
    for (const char* path : {"/pic/gone.png", "/pic/page.png"}) {
        std::string error;
        loader.setImage(view, service.url(path), "set_news", {}, [&](const ImageLoadResult& r) { error = r.error; });
        pump();
        EXPECT_EQ(view->displayText(), "set_news") << path;
        EXPECT_FALSE(error.empty()) << path;
        EXPECT_FALSE(loader.cachedImage(service.url(path))) << path;
    }
    loader.setImage(view, "", "set_news");
    EXPECT_EQ(view->displayText(), "set_news");
}

}  // namespace

TEST_F(ImageLoaderTest, TheSchemeIsReadInAnyCase) {
    auto view = std::make_shared<ImageView>();
    std::string address = service.url("/pic/a.png");
    address.replace(0, 4, "HTTP");
    loader.setImage(view, address, "set_news");
    pump();
    EXPECT_EQ(widthShown(view), 4);
    EXPECT_EQ(service.requestCount("/pic/a.png"), 1u);
}

TEST_F(ImageLoaderTest, PicturesFromPlainHttpElsewhereOrTooLargeAreRefusedAndNothingIsCached) {
    auto bomb = harness::pngBomb(16384, 16384);
    service.replyRaw("/pic/bomb.png", 200, std::string(bomb.begin(), bomb.end()), "image/png");
    service.redirect("/pic/away.png", 302, "http://203.0.113.7/pic/a.png");
    struct Case {
        std::string url;
        const char* error;  // part of the reported error
    } cases[] = {
        {"http://203.0.113.7/pic/a.png", "not permitted"},  // plain http to another host: never sent
        {service.url("/pic/away.png"), "not permitted"},    // nor reached by a redirect
        {service.url("/pic/bomb.png"), "not an image"},     // 16384 × 16384 declared: not decoded
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto view = std::make_shared<ImageView>();
        std::vector<ImageLoadResult> results;
        loader.setImage(view, c.url, "set_news", {}, [&](const ImageLoadResult& r) { results.push_back(r); });
        pump();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].image, nullptr);
        EXPECT_NE(results[0].error.find(c.error), std::string::npos) << results[0].error;
        EXPECT_EQ(view->displayText(), "set_news");  // the placeholder stays
        EXPECT_FALSE(FileManager::exists(loader.cachePath(c.url)));
    }
    EXPECT_EQ(loader.diskCacheCount(), 0u);
}

TEST_F(ImageLoaderTest, PicturesScrolledThroughAListStayWithinTheMemoryBudget) {
    constexpr int kRows = 200, kSide = 256;  // 256 KB a picture once decoded
    setLimits([](InputLimits& l) { l.imageMemoryBytes = size_t(2) << 20; });
    const std::string png = pngOf(kSide, kSide);
    for (int i = 0; i < kRows; ++i) service.replyRaw("/pic/row" + std::to_string(i) + ".png", 200, png, "image/png");
    auto rows = std::make_shared<PictureRows>();
    rows->count = kRows;
    rows->urlOf = [this](long row) { return service.url("/pic/row" + std::to_string(row) + ".png"); };
    auto table = std::make_shared<TableView>(Rect(0, 0, 320, 440), TableViewStyle::Plain);  // ten rows in view
    int cells = 0;
    table->registerClass("Cell", [&cells] {
        ++cells;
        return std::make_shared<TableViewCell>();
    });
    table->setDataSource(rows);
    table->layoutIfNeeded();
    pump();
    for (int page = 1; page < kRows / 10; ++page) {
        table->simulateDrag(0, -440);
        table->layoutIfNeeded();  // the table is on no window: lay it out as the screen would
        pump();
    }
    ASSERT_EQ(rows->given.size(), size_t(kRows));  // every row showed its picture
    size_t alive = 0, each = 0;
    for (const auto& [url, picture] : rows->given) {
        if (auto image = picture.lock()) alive += memoryOf(*image), each = memoryOf(*image);
    }
    // What the cache keeps, and what the cells (on screen and queued) still show.
    EXPECT_LE(alive, InputLimits::current().imageMemoryBytes + size_t(cells) * each)
        << alive / each << " pictures alive, " << cells << " cells";
}

// Photos far larger than the rows show them: each row's view holds the picture at the size it
// shows it, so what stays in memory is the cache's budget and the rows' own small pictures; and
// no more than a few fetches are under way at once, a row scrolled past before its turn
// fetching nothing.
TEST_F(ImageLoaderTest, LargePicturesScrolledThroughAListHoldTheBudgetAndWhatTheRowsShow) {
    constexpr int kRows = 60, kSide = 1500;  // 9 MB a picture once decoded
    setLimits([](InputLimits& l) { l.imageMemoryBytes = size_t(12) << 20; });
    const std::string png = pngOf(kSide, kSide);
    for (int i = 0; i < kRows; ++i) {
        service.replyRaw("/big/row" + std::to_string(i) + ".png", 200, png, "image/png");
        service.delay("/big/row" + std::to_string(i) + ".png", 0.5);
    }
    auto rows = std::make_shared<PictureRows>();
    rows->count = kRows;
    rows->side = 40;
    rows->urlOf = [this](long row) { return service.url("/big/row" + std::to_string(row) + ".png"); };
    auto table = std::make_shared<TableView>(Rect(0, 0, 320, 440), TableViewStyle::Plain);  // ten rows in view
    int cells = 0;
    table->registerClass("Cell", [&cells] {
        ++cells;
        return std::make_shared<TableViewCell>();
    });
    table->setDataSource(rows);
    table->layoutIfNeeded();
    std::vector<std::weak_ptr<Image>> shown;
    const double most = 40 * Screen::main().scale() * 2;  // the pixels a row's picture may have, a side
    auto look = [&] {
        for (const auto& cell : table->visibleCells()) {
            auto image = cell->imageView()->image();
            if (!image || image->pixels().empty()) continue;  // the placeholder
            EXPECT_LE(image->pixelWidth(), most);
            EXPECT_LE(image->pixelHeight(), most);
            shown.push_back(image);
        }
    };
    pump(3);
    look();
    // Scrolled a page a turn, faster than the pictures come: only the rows still in view fetch.
    for (int page = 1; page < kRows / 10; ++page) {
        table->simulateDrag(0, -440);
        table->layoutIfNeeded();
        EXPECT_LE(HttpClient::activeRequestCount(), int(ImageLoader::kFetchesAtOnce));
    }
    pump(8);  // time enough for every queued fetch, had they all been kept
    look();
    EXPECT_LT(service.requestCount(), size_t(kRows)) << "rows scrolled past before their turn fetch nothing; cells " << cells;
    ASSERT_FALSE(shown.empty());
    size_t alive = 0;
    for (const auto& [url, picture] : rows->given) {
        if (auto image = picture.lock()) alive += memoryOf(*image);
    }
    for (const auto& picture : shown) {
        if (auto image = picture.lock()) alive += memoryOf(*image);
    }
    const size_t rowPicture = size_t(most * most * 4);
    EXPECT_LE(alive, InputLimits::current().imageMemoryBytes + 12 * rowPicture) << alive / 1024 << " KB alive";
}

// A row shown again with a picture already scaled for its size gets the copy made before, not a new
// one; a view of another size gets its own.
TEST_F(ImageLoaderTest, APictureScaledForAViewIsNotScaledAgainForTheNextOfItsSize) {
    service.replyRaw("/big/photo.png", 200, pngOf(1500, 1500), "image/png");
    auto shownIn = [&](double side) {
        auto view = std::make_shared<ImageView>(Rect(0, 0, side, side));
        ImageLoader::shared().setImage(view, service.url("/big/photo.png"));
        pump(1);
        return view->image();
    };
    const auto first = shownIn(40);
    ASSERT_TRUE(first && !first->pixels().empty());
    EXPECT_LT(first->pixelWidth(), 1500);
    EXPECT_EQ(shownIn(40), first) << "the same copy for a view of the same size";
    const auto larger = shownIn(80);
    EXPECT_NE(larger, first);
    EXPECT_GT(larger->pixelWidth(), first->pixelWidth());
    EXPECT_EQ(shownIn(40), first);
    EXPECT_EQ(service.requestCount(), 1u);
}

TEST_F(ImageLoaderTest, TheLeastRecentlyUsedPictureLeavesMemoryFirst) {
    const std::string png = pngOf(64, 64);
    for (const char* name : {"a", "b", "c", "d", "huge"}) {
        service.replyRaw(std::string("/pic/") + name + ".png", 200, name == std::string("huge") ? pngOf(128, 128) : png,
                         "image/png");
    }
    const size_t each = memoryOf(*Image::fromData(std::vector<unsigned char>(png.begin(), png.end())));
    setLimits([&](InputLimits& l) { l.imageMemoryBytes = 3 * each; });  // three pictures
    auto url = [&](const char* name) { return service.url(std::string("/pic/") + name + ".png"); };
    for (const char* name : {"a", "b", "c"}) EXPECT_EQ(load(url(name)), ImageCacheType::None) << name;
    EXPECT_EQ(load(url("a")), ImageCacheType::Memory);  // a is now the most recently used
    EXPECT_EQ(load(url("d")), ImageCacheType::None);    // b makes room
    EXPECT_EQ(loader.memoryCacheCount(), 3u);
    EXPECT_EQ(load(url("b")), ImageCacheType::Disk);
    EXPECT_EQ(load(url("d")), ImageCacheType::Memory);
    EXPECT_EQ(load(url("a")), ImageCacheType::Memory);
    // A picture larger than the whole budget is shown but never kept in memory.
    EXPECT_EQ(load(url("huge")), ImageCacheType::None);
    EXPECT_EQ(load(url("huge")), ImageCacheType::Disk);
    EXPECT_EQ(load(url("a")), ImageCacheType::Memory);
}

TEST_F(ImageLoaderTest, TheDiskCacheIsTrimmedByAgeAndSizeAtStartAndAsItGrows) {
    const std::string png = pngOf(64, 64);
    const uint64_t each = png.size();
    setLimits([&](InputLimits& l) { l.imageDiskBytes = 4 * each; });
    auto url = [&](int i) { return service.url("/pic/d" + std::to_string(i) + ".png"); };
    for (int i = 0; i < 8; ++i) service.replyRaw("/pic/d" + std::to_string(i) + ".png", 200, png, "image/png");
    auto age = [&](int i, double seconds) {
        const double when = Clock::now() - seconds;
        const timespec times[2] = {{time_t(when), 0}, {time_t(when), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, loader.cachePath(url(i)).c_str(), times, 0), 0);
    };
    auto kept = [&] {
        std::string out;
        for (int i = 0; i < 8; ++i) out += FileManager::exists(loader.cachePath(url(i))) ? char('0' + i) : '-';
        return out;
    };
    for (int i = 0; i < 4; ++i) load(url(i));
    waitBackgroundIdle();
    ASSERT_EQ(kept(), "0123----");
    // At start: a file past its age goes, however small the cache.
    age(0, 7 * 24 * 3600 + 60);
    age(1, 3600);
    age(2, 7200);
    age(3, 60);
    // A file the cache did not write, however old, stays, and keeps the folder from being trimmed:
    // it is not the cache's own.
    const std::string holiday = FileManager::join(loader.cacheFolder(), "holiday.jpg");
    ASSERT_TRUE(FileManager::writeFile(holiday, "the member's"));
    const double old = Clock::now() - 30 * 24 * 3600;
    const timespec times[2] = {{time_t(old), 0}, {time_t(old), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, holiday.c_str(), times, 0), 0);
    loader.trimDiskCache();
    waitBackgroundIdle();
    EXPECT_EQ(kept(), "0123----");
    EXPECT_EQ(FileManager::readFile(holiday), "the member's");
    ASSERT_EQ(::unlink(holiday.c_str()), 0);
    loader.trimDiskCache();
    waitBackgroundIdle();
    EXPECT_EQ(kept(), "-123----");
    // As it grows: past the budget the oldest go until half of it is left.
    load(url(4));
    waitBackgroundIdle();
    EXPECT_EQ(kept(), "-1234---");  // at the budget: nothing goes
    load(url(5));
    waitBackgroundIdle();
    EXPECT_EQ(kept(), "----45--");
}
