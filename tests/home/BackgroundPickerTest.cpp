// The background picker against the fake service and the device's photos: the first visit, the
// service's pictures merged into the grid, downloads, confirming, deleting, own photos from the
// library and the camera, and the start-up picture kept by the application's start.
#include <cstdint>
#include <cstdlib>

#include "ChannelFixture.h"

#include "base/Router.h"
#include "base/screens/HomeScreens.h"

#include "core/DisplayHelpers.h"
#include "core/LoginStateFlows.h"
#include "home/AlbumContentViewCon.h"
#include "home/RYArchive.h"
#include "home/RYPhotoCollectionViewCell.h"
#include "home/RYPhotoModel.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/PhotoLibrary.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/lists/CollectionView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/draw/Snapshot.h"
#include "widgets/ProgressOverlayPCM.h"
#include "support/ViewTree.h"

namespace {


// Each picture the tests offer or keep has a thumbnail of a colour of its own, so that a tile of
// the grid tells which picture it holds by what it draws.
struct Shade {
    const char* name;
    unsigned char red, green, blue;
};
constexpr Shade kShades[] = {
    {"bg1.jpg", 60, 40, 40},
    {"bg2.jpg", 90, 40, 40},
    {"bg3.jpg", 120, 40, 40},
    {"own", 150, 40, 40},
    {"assets-library://asset/asset.JPG?id=A1&ext=JPG", 9, 9, 9},  // the library photo of its test
};

// The thumbnail of the picture named by the last part of `address` ("…/pic/bg1.jpg": "bg1.jpg").
std::shared_ptr<pf::Image> thumbnailOf(const std::string& address) {
    const std::string name = address.substr(address.rfind('/') + 1);
    for (const auto& shade : kShades) {
        if (name == shade.name) return pf::PhotoLibrary::plainPicture(8, 6, shade.red, shade.green, shade.blue);
    }
    return pf::PhotoLibrary::plainPicture(8, 6, 200, 40, 40);
}

std::string pngBytes(const std::shared_ptr<pf::Image>& picture) {
    const auto png = picture->pngData();
    return std::string(png.begin(), png.end());
}

// A record as the picker keeps it: a built-in picture and an own photo by their name, a service
// picture with the thumbnail address the service offers with it ("…/bg1.jpg": "…/bg1_small.jpg").
// A record kept on the device has its thumbnail in the cache.
std::shared_ptr<RYPhotoModel> record(const std::string& url, uint64_t type, bool local, bool inUse = false) {
    auto r = std::make_shared<RYPhotoModel>();
    r->bigBgUrl = url;
    r->smallBgUrl = url;
    if (type == RYPhotoModel::kService) r->smallBgUrl = url.substr(0, url.rfind('.')) + "_small" + url.substr(url.rfind('.'));
    r->type = type;
    r->isAtLocal = local;
    r->isCurrentBg = inUse;
    if (local && type != RYPhotoModel::kBuiltIn) r->setSmallBgImage(thumbnailOf(url));
    return r;
}

std::vector<std::string> addresses(const std::optional<RYArchive::PhotoList>& list) {
    std::vector<std::string> out;
    if (list) {
        for (const auto& r : *list) out.push_back(r->bigBgUrl + (r->isCurrentBg ? "*" : ""));
    }
    return out;
}

class BackgroundPickerTest : public channels::ChannelTest {
protected:
    void SetUp() override {
        ChannelTest::SetUp();
        pf::NotificationCenter::defaultCenter().addObserver(
            this, LoginStateFlows::kChangeHomeBgNotification, [this](const pf::Notification&) { ++changes; });
    }
    void TearDown() override {
        pf::NotificationCenter::defaultCenter().removeObserver(this);
        ChannelTest::TearDown();
    }

    std::string url(const std::string& name) const { return service.url("/pic/" + name); }
    void servePicture(const std::string& name, const std::shared_ptr<pf::Image>& picture) {
        service.replyRaw("/pic/" + name, 200, pngBytes(picture), "image/png");
    }
    void servePicture(const std::string& name) { servePicture(name, pf::PhotoLibrary::plainPicture(8, 6, 200, 40, 40)); }
    // The service's list: entries by name ("bg1" → /pic/bg1.jpg with thumbnail /pic/bg1_small.jpg).
    void offer(const std::vector<std::string>& names) {
        std::string list;
        for (const auto& n : names) {
            list += std::string(list.empty() ? "" : ",") + R"({"imgUrl":")" + url(n + ".jpg") + R"(","thumbUrl":")" +
                    url(n + "_small.jpg") + "\"}";
            servePicture(n + ".jpg");
            servePicture(n + "_small.jpg", thumbnailOf(n + ".jpg"));
        }
        service.reply("backgroundImg/searchBackgroundImgs", harness::reply("1000", R"({"systemBgImgList":[)" + list + "]}", "m"));
    }

    // Pushes the picker by its route over the opener (so that it can pop).
    std::shared_ptr<AlbumContentViewCon> open(const std::string& task = "") {
        nav->popToRootViewController(false);
        d.pump(0.5);
        Router::push(*opener, Routes::kBackgroundPicker, {.isTask = task}, false);
        d.pump(1);
        picker_ = topAs<AlbumContentViewCon>();
        return picker_;
    }

    // The grid as shown: each tile's picture (as pictureShown names it), "*" when shown selected,
    // "↓" with its badge.
    std::vector<std::string> grid() {
        std::vector<std::string> out;
        auto collection = harness::firstOf<pf::CollectionView>(picker_->view());
        if (!harness::found(collection, "the picture grid")) return out;
        for (long i = 1; i < collection->numberOfItemsInSection(0); ++i) {
            collection->scrollToItemAtIndexPath({0, i}, pf::CollectionViewScrollPosition::None, false);
            auto cell = std::dynamic_pointer_cast<RYPhotoCollectionViewCell>(collection->cellForItemAtIndexPath({0, i}));
            if (!cell) continue;
            const bool badge = d.within(std::shared_ptr<pf::View>(cell)).sees(RYPhotoCollectionViewCell::kBadge);
            out.push_back(pictureShown(cell) + (cell->isSelected() ? "*" : "") + (badge ? "↓" : ""));
        }
        return out;
    }
    // The picture a tile shows: the default background by its picture, the tests' pictures by the
    // colour of the thumbnail drawn; "?" for anything else.
    std::string pictureShown(const std::shared_ptr<pf::View>& tile) {
        if (d.within(tile).sees(RYArchive::kDefaultBackground)) return RYArchive::kDefaultBackground;
        const pf::Bitmap drawn = pf::drawView(*tile, 1);
        const uint32_t p = drawn.pixel(drawn.width / 2, drawn.height / 3);
        for (const auto& shade : kShades) {
            if (std::abs(int(p >> 24) - shade.red) <= 6 && std::abs(int((p >> 16) & 0xFF) - shade.green) <= 6 &&
                std::abs(int((p >> 8) & 0xFF) - shade.blue) <= 6) {
                return shade.name;
            }
        }
        return "?";
    }
    bool tapItem(long index) {
        auto collection = harness::firstOf<pf::CollectionView>(picker_->view());
        if (!harness::found(collection, "the picture grid")) return false;
        collection->scrollToItemAtIndexPath({0, index}, pf::CollectionViewScrollPosition::None, false);
        return d.tapView(collection->cellForItemAtIndexPath({0, index}));
    }
    bool tapDelete() { return d.tap(AlbumContentViewCon::kDeleteImage); }
    bool tapConfirm() { return d.tap(AlbumContentViewCon::kConfirmImage); }

    std::shared_ptr<AlbumContentViewCon> picker_;
    int changes = 0;
};

TEST_F(BackgroundPickerTest, AFirstVisitShowsTheAddTileAndTheDefaultPictureInUse) {
    auto picker = open();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->title(), "设置背景");
    EXPECT_TRUE(d.sees(RYArchive::kAddTile));
    EXPECT_EQ(grid(), std::vector<std::string>{"home_background*"});
    EXPECT_EQ(addresses(RYArchive::readAtArchiverWithFileName(RYArchive::kSystemList)),
              (std::vector<std::string>{"background_addButton", "home_background*"}));
    auto list = service.lastRequest("backgroundImg/searchBackgroundImgs");
    ASSERT_TRUE(list);
    EXPECT_EQ(harness::ownFields(*list), std::set<std::string>{"memberId"});
    EXPECT_EQ(list->fields["memberId"].asString(), "");

    harness::logIn("M1");
    open("GHPF");
    list = service.lastRequest("backgroundImg/searchBackgroundImgs");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->fields["memberId"].asString(), "M1");
    EXPECT_EQ(list->fields["isTask"].asString(), "GHPF");
}

TEST_F(BackgroundPickerTest, TheServicesListTakesThePlaceOfTheDownloadedPictures) {
    struct Case {
        const char* name;
        std::function<void()> answer;
        bool ownPhoto;
        std::vector<std::string> shown;
    };
    const std::string kept = url("bg1.jpg");
    Case cases[] = {
        {"offered again and new", [&] { offer({"bg1", "bg2"}); }, false, {"home_background*", "bg1.jpg", "bg2.jpg↓"}},
        {"the kept one no longer offered", [&] { offer({"bg2"}); }, false, {"home_background*", "bg2.jpg↓"}},
        {"before the own photos", [&] { offer({"bg2"}); }, true, {"home_background*", "bg2.jpg↓", "own"}},
        {"an empty list", [&] { offer({}); }, false, {"home_background*", "bg1.jpg"}},
        {"refused", [&] { service.reply("backgroundImg/searchBackgroundImgs", harness::reply("2001", "{}", "m")); }, false,
         {"home_background*", "bg1.jpg"}},
        {"failed", [&] { service.drop("backgroundImg/searchBackgroundImgs"); }, false, {"home_background*", "bg1.jpg"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        RYArchive::saveAtArchiver({record(kept, RYPhotoModel::kService, true)}, RYArchive::kNetworkList);
        RYArchive::saveAtArchiver(c.ownPhoto ? RYArchive::PhotoList{record("own", RYPhotoModel::kOwn, true)}
                                             : RYArchive::PhotoList{},
                                  RYArchive::kMySelfList);
        c.answer();
        open();
        EXPECT_EQ(grid(), c.shown);
        EXPECT_FALSE(pf::ShownAlert::front());
        EXPECT_FALSE(d.sees(ProgressOverlayPCM::kErrorIcon));
        // The kept picture stays on the device whatever the service offers.
        EXPECT_EQ(addresses(RYArchive::readAtArchiverWithFileName(RYArchive::kNetworkList)), std::vector<std::string>{kept});
    }
}

TEST_F(BackgroundPickerTest, AnOfferedPictureKeptTwiceShowsItsFirstRecordOnce) {
    RYArchive::saveAtArchiver({record(RYArchive::kAddTile, 0, true), record(RYArchive::kDefaultBackground, 0, true)},
                              RYArchive::kSystemList);
    RYArchive::saveAtArchiver({record(url("bg1.jpg"), RYPhotoModel::kService, true, true),
                               record(url("bg1.jpg"), RYPhotoModel::kService, true)},
                              RYArchive::kNetworkList);
    offer({"bg2", "bg1"});
    open();
    EXPECT_EQ(grid(), (std::vector<std::string>{"home_background", "bg2.jpg↓", "bg1.jpg*"}));
}

TEST_F(BackgroundPickerTest, TheGridShowsThreePicturesALineThreeWideByFourHigh) {
    offer({"bg1", "bg2", "bg3"});
    open();
    auto collection = harness::firstOf<pf::CollectionView>(picker_->view());
    ASSERT_NE(collection, nullptr);
    ASSERT_EQ(collection->numberOfItemsInSection(0), 5);
    const double width = (DisplayHelpers::screenWidth() - 50) / 3;
    std::vector<pf::Rect> frames;
    for (long i = 0; i < 5; ++i) {
        auto cell = collection->cellForItemAtIndexPath({0, i});
        ASSERT_TRUE(cell) << i;
        frames.push_back(cell->frame());
        EXPECT_DOUBLE_EQ(cell->frame().width(), width) << i;
        EXPECT_DOUBLE_EQ(cell->frame().height(), width / 0.75) << i;
    }
    EXPECT_EQ(frames[0].y(), frames[2].y());
    EXPECT_LT(frames[0].x(), frames[1].x());
    EXPECT_LT(frames[1].x(), frames[2].x());
    EXPECT_DOUBLE_EQ(frames[3].y(), frames[0].maxY() + 5);
    EXPECT_EQ(frames[3].x(), frames[0].x());
    // The add tile's button sits in the middle of its tile.
    auto add = d.find(RYArchive::kAddTile);
    ASSERT_TRUE(add) << d.lastError();
    EXPECT_DOUBLE_EQ(add->frame().x() + 20, (width - 2) / 2);
    EXPECT_DOUBLE_EQ(add->frame().y() + 20, (width / 0.75 - 2) / 2);
}

TEST_F(BackgroundPickerTest, ConfirmingADownloadedPictureMakesItTheBackground) {
    offer({"bg1"});
    open();
    ASSERT_TRUE(tapItem(2)) << d.lastError();
    d.pump(2);
    EXPECT_EQ(grid(), (std::vector<std::string>{"home_background", "bg1.jpg*"}));
    EXPECT_EQ(addresses(RYArchive::readAtArchiverWithFileName(RYArchive::kNetworkList)),
              std::vector<std::string>{url("bg1.jpg")});
    ASSERT_TRUE(tapConfirm()) << d.lastError();
    d.pump(0.1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(d.sees(AlbumContentViewCon::kChanged));
    EXPECT_TRUE(d.sees(ProgressOverlayPCM::kSuccessIcon));
    EXPECT_TRUE(defaults().boolForKey(AlbumContentViewCon::kHaveSelectBgKey));
    d.pump(1);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    auto current = RYArchive::getCurrentModalFromArchive();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->bigBgUrl, url("bg1.jpg"));
    ASSERT_TRUE(RYArchive::getCurrentImageFromArchive());
    EXPECT_EQ(addresses(RYArchive::readAtArchiverWithFileName(RYArchive::kSystemList)),
              (std::vector<std::string>{"background_addButton", "home_background"}));
}

TEST_F(BackgroundPickerTest, ConfirmingThePictureInUseOrAnUnfinishedDownloadOnlyPops) {
    offer({"bg1"});
    service.delay("/pic/bg1.jpg", 30);
    for (long item : {1, 2}) {  // the default picture in use; the service picture still loading
        SCOPED_TRACE(item);
        open();
        ASSERT_TRUE(tapItem(item)) << d.lastError();
        d.pump(0.5);
        ASSERT_TRUE(tapConfirm()) << d.lastError();
        d.pump(1);
        EXPECT_EQ(nav->viewControllers().size(), 1u);
        EXPECT_EQ(changes, 0);
        EXPECT_FALSE(d.sees(AlbumContentViewCon::kChanged));
        EXPECT_EQ(RYArchive::getCurrentModalFromArchive()->bigBgUrl, "home_background");
    }
}

TEST_F(BackgroundPickerTest, BuiltInPicturesCannotBeDeleted) {
    open();
    ASSERT_TRUE(tapDelete()) << d.lastError();
    d.pump(0.1);
    EXPECT_TRUE(d.sees(AlbumContentViewCon::kBuiltInRefusal));
    EXPECT_TRUE(d.sees(ProgressOverlayPCM::kErrorIcon));
    EXPECT_FALSE(d.sees(ProgressOverlayPCM::kSuccessIcon));
    EXPECT_FALSE(pf::ShownAlert::front());
}

TEST_F(BackgroundPickerTest, DeletingTheDownloadedPictureInUseGoesBackToIndexOneOfTheBuiltIns) {
    struct Case {
        bool startUpPicture;
        const char* nowInUse;
    } cases[] = {{false, "home_background"}, {true, "start"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nowInUse);
        RYArchive::PhotoList builtIn{record(RYArchive::kAddTile, 0, true), record(RYArchive::kDefaultBackground, 0, true)};
        if (c.startUpPicture) builtIn.insert(builtIn.begin() + 1, record("start", 0, true));
        RYArchive::saveAtArchiver(builtIn, RYArchive::kSystemList);
        auto kept = record(url("bg1.jpg"), RYPhotoModel::kService, true, true);
        kept->setBigBgImage(pf::PhotoLibrary::plainPicture(4, 4, 1, 2, 3));
        RYArchive::saveAtArchiver({kept}, RYArchive::kNetworkList);
        offer({"bg1"});
        changes = 0;
        open();
        ASSERT_EQ(grid().back(), "bg1.jpg*");
        ASSERT_TRUE(tapDelete()) << d.lastError();
        d.pump(0.5);
        const auto alert = harness::frontAlert();
        EXPECT_EQ(alert.title, "提示");
        EXPECT_EQ(alert.message, "确认删除此背景吗？");
        EXPECT_EQ(alert.buttons, (std::vector<std::string>{"取消", "确定"}));
        ASSERT_TRUE(d.pressAlertButton("确定"));
        d.pump(1);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(grid().back(), "bg1.jpg↓");
        EXPECT_EQ(RYArchive::getCurrentModalFromArchive()->bigBgUrl, c.nowInUse);
        EXPECT_TRUE(addresses(RYArchive::readAtArchiverWithFileName(RYArchive::kNetworkList)).empty());
        EXPECT_FALSE(kept->readBigImageFromCache());
    }
}

TEST_F(BackgroundPickerTest, TheSameLibraryPhotoIsAddedOnce) {
    pf::PhotoLibrary::shared().setSavedPhotos(
        {{pf::PhotoLibrary::plainPicture(16, 8, 9, 9, 9), "assets-library://asset/asset.JPG?id=A1&ext=JPG"}});
    open();
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(tapItem(0)) << d.lastError();
        d.pump(0.5);
        ASSERT_TRUE(d.pressAlertButton(AlbumContentViewCon::kLibraryTitle));
        d.pump(1);
        // The picker's cancel item is the application's own.
        auto picker = std::dynamic_pointer_cast<pf::ImagePickerController>(picker_->presentedViewController());
        ASSERT_TRUE(picker);
        auto cancel = picker->topViewController()->navigationItem()->rightBarButtonItem();
        ASSERT_TRUE(cancel);
        EXPECT_EQ(cancel->title(), "取消");
        ASSERT_TRUE(cancel->backgroundImage());
        EXPECT_EQ(cancel->backgroundImage()->name(), "quxiao");
        ASSERT_TRUE(d.tap("photo1")) << d.lastError();
        d.pump(1);
        EXPECT_FALSE(picker_->presentedViewController());
    }
    EXPECT_TRUE(d.sees(AlbumContentViewCon::kAlreadyThere));
    EXPECT_TRUE(d.sees(ProgressOverlayPCM::kErrorIcon));
    EXPECT_EQ(addresses(RYArchive::readAtArchiverWithFileName(RYArchive::kMySelfList)),
              std::vector<std::string>{"assets-library://asset/asset.JPG?id=A1&ext=JPG"});
    EXPECT_EQ(grid().back(), "assets-library://asset/asset.JPG?id=A1&ext=JPG");
    // The thumbnail is the edited (square) picture, the large one the photo itself.
    const auto own = RYArchive::readAtArchiverWithFileName(RYArchive::kMySelfList)->front();
    ASSERT_TRUE(own->smallBgImage() && own->bigBgImage());
    EXPECT_EQ(own->smallBgImage()->pixelWidth(), 8);
    EXPECT_EQ(own->bigBgImage()->pixelWidth(), 16);
}

TEST_F(BackgroundPickerTest, TwoCameraPhotosOfOneMomentKeepTheirOwnPictures) {
    auto& library = pf::PhotoLibrary::shared();
    library.queueCameraShot({pf::PhotoLibrary::plainPicture(4, 4, 10, 0, 0), pf::PhotoLibrary::exifMetadata("2016:05:01 10:20:30")});
    library.queueCameraShot({pf::PhotoLibrary::plainPicture(4, 4, 250, 0, 0), pf::PhotoLibrary::exifMetadata("2016:05:01 10:20:30")});
    library.queueCameraShot({pf::PhotoLibrary::plainPicture(4, 4, 90, 0, 0), pf::Value::makeDict()});
    open();
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_TRUE(tapItem(0)) << d.lastError();
        d.pump(0.5);
        ASSERT_TRUE(d.pressAlertButton(AlbumContentViewCon::kCameraTitle));
        d.pump(1);
        ASSERT_TRUE(d.tap(pf::ImagePickerController::kShutterTitle)) << d.lastError();
        d.pump(1);
    }
    const auto own = RYArchive::readAtArchiverWithFileName(RYArchive::kMySelfList);
    EXPECT_EQ(addresses(own), (std::vector<std::string>{"1", "2016:05:01 10:20:30-2", "2016:05:01 10:20:30"}));
    ASSERT_EQ(own->size(), 3u);
    EXPECT_EQ((*own)[2]->smallBgUrl, "2016:05:01 10:20:302");
    EXPECT_EQ((*own)[2]->readBigImageFromCache()->pixels()[0], 10);
    EXPECT_EQ((*own)[1]->readBigImageFromCache()->pixels()[0], 250);

    // A device without a camera opens nothing.
    library.setCameraAvailable(false);
    ASSERT_TRUE(tapItem(0)) << d.lastError();
    d.pump(0.5);
    ASSERT_TRUE(d.pressAlertButton(AlbumContentViewCon::kCameraTitle));
    d.pump(1);
    EXPECT_FALSE(picker_->presentedViewController());
}

// The start-up picture of "common/startup", through the hook the application calls.
TEST_F(BackgroundPickerTest, TheStartUpPictureTakesIndexOneOfTheBuiltIns) {
    struct Case {
        const char* name;
        const char* picture;  // "" : the download fails
        bool memberChose;
        std::vector<std::string> builtIn;
        int notices;
    } cases[] = {
        {"a first address", "start1.jpg", false, {"background_addButton", "start1*", "home_background"}, 1},
        {"the same again", "start1.jpg", false, {"background_addButton", "start1*", "home_background"}, 0},
        {"a new one while the former is in use", "start2.png", true, {"background_addButton", "start2*", "home_background"}, 1},
        {"a failed download", "", true, {"background_addButton", "start2*", "home_background"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        defaults().setBool(AlbumContentViewCon::kHaveSelectBgKey, c.memberChose);
        changes = 0;
        const std::string address = *c.picture ? url(c.picture) : url("missing.jpg");
        if (*c.picture) servePicture(c.picture);
        else service.notFound({"/pic/missing.jpg"});
        AlbumContentViewCon::getHomeBgimageWithUrl(address);
        d.pump(1);
        EXPECT_EQ(addresses(RYArchive::readAtArchiverWithFileName(RYArchive::kSystemList)), c.builtIn);
        EXPECT_EQ(changes, c.notices);
    }
    EXPECT_EQ(service.requestCount("/pic/start1.jpg"), 1u);

    // The member's own choice stays in use: a new start-up picture only takes index 1.
    auto chosen = record("own", RYPhotoModel::kOwn, true, true);
    RYArchive::PhotoList builtIn = *RYArchive::readAtArchiverWithFileName(RYArchive::kSystemList);
    builtIn[1]->isCurrentBg = false;
    RYArchive::saveAtArchiver(builtIn, RYArchive::kSystemList);
    RYArchive::saveAtArchiver({chosen}, RYArchive::kMySelfList);
    changes = 0;
    servePicture("start3.jpg");
    AlbumContentViewCon::getHomeBgimageWithUrl(url("start3.jpg"));
    d.pump(1);
    EXPECT_EQ(addresses(RYArchive::readAtArchiverWithFileName(RYArchive::kSystemList)),
              (std::vector<std::string>{"background_addButton", "start3", "home_background"}));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(RYArchive::getCurrentModalFromArchive()->bigBgUrl, "own");
}

}  // namespace
