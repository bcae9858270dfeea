// The photo wall and the cover picture of a member's home page, as a person uses them: the add
// tile, the album of several photos, the camera, the edit mode's delete buttons, the photo browser
// and the cover.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PersonalFixture.h"
#include "personal/ZQPersonCenterViewController.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "support/PhotoPickers.h"

namespace personal_test {
namespace {

constexpr const char* kWallUpload = "photowall/uploadPhotoes";
constexpr const char* kDelete = "photowall/deletePhotoes";
constexpr const char* kCover = "photowall/uploadBackgroundImg";

// A profile whose wall holds `n` photos, "P1" … "Pn".
pf::Value wallOf(size_t n, const std::string& name = "体验会员") {
    pf::Value photos = pf::Value::makeArray();
    for (size_t i = 1; i <= n; ++i) {
        photos.push(pf::Value::makeDict(
            {{"photoUrl", pf::format("http://h/p%zu.jpg", i)}, {"photoId", pf::format("P%zu", i)}}));
    }
    return harness::replyWithData("1000", pf::Value::makeDict({{"name", name}, {"photoList", photos}}));
}

class PhotoWallTest : public PersonalTest {
protected:
    void SetUp() override {
        PersonalTest::SetUp();
        logIn("M1");
        harness::fillAlbum(10);
    }
    std::shared_ptr<ZQPersonCenterViewController> open(size_t photos, const std::string& member = "") {
        service.reply(kProfile, wallOf(photos));
        auto page = std::make_shared<ZQPersonCenterViewController>();
        page->isSelfHomePage = member.empty();
        page->memberId = member;
        page->isFromPCM = true;
        push(page);
        return page;
    }
    // The add tile in front (the edit button first when the wall has photos), then the album.
    void openAlbum(bool wallHasPhotos) {
        if (wallHasPhotos) tapAndWait("编辑", 0.3);
        tapAndWait("添加照片", 0.5);
        press("从相册里选择照片", 1);
    }
    std::string coverPicture() const {
        auto cover = std::dynamic_pointer_cast<pf::ImageView>(d.find("封面图"));
        return cover && cover->image() ? cover->image()->name() : "(none)";
    }
};

TEST_F(PhotoWallTest, TheAlbumOffersWhatTheWallHasRoomFor) {
    struct Case {
        size_t wall;
        size_t tapped;
        size_t uploaded;
    };
    for (const Case& c : {Case{12, 8, 6}, Case{5, 10, 9}, Case{0, 10, 9}, Case{9, 10, 9}, Case{10, 10, 8}, Case{18, 2, 0}}) {
        SCOPED_TRACE(pf::format("a wall of %zu", c.wall));
        service.clearRequests();
        service.reply(kWallUpload, harness::okReply());
        open(c.wall);
        openAlbum(c.wall > 0);
        std::vector<std::string> tiles;
        for (size_t i = 1; i <= c.tapped; ++i) tiles.push_back(pf::format("photo%zu", i));
        ASSERT_TRUE(harness::pickPhotos(d, tiles));
        d.pump(1);
        if (c.uploaded == 0) {
            EXPECT_EQ(service.requestCount(kWallUpload), 0u);
        } else {
            ASSERT_EQ(service.requestCount(kWallUpload), 1u);
            EXPECT_EQ(service.lastRequest(kWallUpload)->parts.size(), c.uploaded);
        }
        nav->popToRootViewController(false);
        d.pump(2);
    }
}

TEST_F(PhotoWallTest, PhotosChosenGoUpTogetherTheLastChosenFirst) {
    // A is wide, B less so, C square: each part's proportions tell which it is.
    pf::PhotoLibrary::shared().setSavedPhotos({{pf::PhotoLibrary::plainPicture(300, 100, 200, 0, 0), "A"},
                                               {pf::PhotoLibrary::plainPicture(300, 200, 0, 200, 0), "B"},
                                               {pf::PhotoLibrary::plainPicture(300, 300, 0, 0, 200), "C"}});
    service.reply(kWallUpload, harness::okReply());
    service.delay(kWallUpload, 1);
    open(2);
    openAlbum(true);
    service.reply(kProfile, wallOf(5));
    ASSERT_TRUE(harness::pickPhotos(d, {"photo1", "photo2", "photo3"}));
    EXPECT_TRUE(d.sees("图片上传中...")) << d.describe();
    const size_t loads = service.requestCount(kProfile);  // the page showing again after the picker
    d.pump(0.7);
    auto upload = service.lastRequest(kWallUpload);
    ASSERT_TRUE(upload);
    EXPECT_EQ(harness::callerFields(*upload), json("{}"));
    ASSERT_EQ(upload->parts.size(), 3u);
    std::vector<double> proportions;
    for (const auto& part : upload->parts) {
        EXPECT_EQ(part.name, "files");
        auto picture = pf::Image::fromData(part.bytes);
        ASSERT_TRUE(picture);
        proportions.push_back(std::round(picture->size().height / picture->size().width * 100) / 100);
    }
    EXPECT_EQ(proportions, (std::vector<double>{1.0, 0.67, 0.33})) << "C, B, A";
    EXPECT_TRUE(d.sees("图片上传成功"));
    EXPECT_EQ(noticeIcon("图片上传成功"), ProgressOverlayPCM::kSuccessIcon);
    EXPECT_EQ(service.requestCount(kProfile), loads + 1) << "uploaded: the wall is loaded again";
    d.pump(2);
    EXPECT_TRUE(d.find("照片4")) << "the new wall shows";
}

TEST_F(PhotoWallTest, ARefusedOrFailedUploadSaysSo) {
    for (bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "failed" : "refused");
        if (dropped) {
            service.drop(kWallUpload);
        } else {
            service.reply(kWallUpload, harness::refusedReply("上传失败"));
        }
        open(0);
        openAlbum(false);
        ASSERT_TRUE(harness::pickPhotos(d, {"photo1"}));
        const size_t loads = service.requestCount(kProfile);
        d.pump(0.3);
        EXPECT_TRUE(d.sees("图片上传失败")) << d.describe();
        EXPECT_EQ(noticeIcon("图片上传失败"), ProgressOverlayPCM::kErrorIcon);
        EXPECT_EQ(service.requestCount(kProfile), loads) << "no reload";
        service.clearRequests();
        nav->popToRootViewController(false);
        d.pump(2);
    }
}

TEST_F(PhotoWallTest, TheCameraAddsAPhotoWhileTheWallHasRoom) {
    service.reply(kWallUpload, harness::okReply());
    open(17);
    tapAndWait("编辑", 0.3);
    tapAndWait("添加照片", 0.5);
    press("现在就拍一张", 1);
    ASSERT_TRUE(harness::takePicture(d));
    d.pump(1);
    ASSERT_EQ(service.requestCount(kWallUpload), 1u);
    EXPECT_EQ(service.lastRequest(kWallUpload)->parts.size(), 1u);
    nav->popToRootViewController(false);
    d.pump(2);

    service.clearRequests();
    open(18);
    tapAndWait("编辑", 0.3);
    tapAndWait("添加照片", 0.5);
    press("现在就拍一张", 1);
    ASSERT_TRUE(harness::takePicture(d));
    d.pump(1);
    EXPECT_EQ(service.requestCount(kWallUpload), 0u) << "a full wall takes no more";
    nav->popToRootViewController(false);
    d.pump(2);

    harness::setCamera(false);
    open(0);
    tapAndWait("添加照片", 0.5);
    press("现在就拍一张", 1);
    auto shown = alert();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->alertMessage(), "模拟器中无法打开照相机,请在真机中使用");
    EXPECT_EQ(shown->buttonTitles(), std::vector<std::string>{"确认"});
}

TEST_F(PhotoWallTest, EditShowsTheDeleteButtonsAndAPhotoGoesOnceTheServiceTookItOff) {
    open(3);
    EXPECT_FALSE(d.sees("添加照片"));
    EXPECT_FALSE(d.sees("删除照片2"));
    tapAndWait("编辑", 0.3);
    EXPECT_TRUE(d.sees("添加照片"));
    ASSERT_TRUE(d.find("删除照片2")) << d.describe();
    tapAndWait("编辑", 0.3);
    EXPECT_FALSE(d.sees("添加照片")) << "pressed again: the mode ends";
    EXPECT_FALSE(d.sees("删除照片2"));

    // Refused: the photo comes back.
    service.reply(kDelete, harness::refusedReply("删除失败"));
    tapAndWait("编辑", 0.3);
    tapAndWait("删除照片2");
    EXPECT_EQ(harness::callerFields(*service.lastRequest(kDelete)), json(R"({"photoIds":"P2"})"));
    EXPECT_TRUE(d.find("照片2")) << "still on the service: still on the wall\n" << d.describe();
    EXPECT_TRUE(d.find("照片3"));

    // Taken off: it leaves the wall and stays gone when the page shows again.
    service.reply(kDelete, harness::okReply());
    tapAndWait("编辑", 0.3);
    tapAndWait("删除照片2");
    EXPECT_EQ(service.requestCount(kDelete), 2u);
    EXPECT_FALSE(d.find("照片3")) << d.describe();
    EXPECT_EQ(service.requestCount(kProfile), 1u) << "a deletion does not reload";
}

TEST_F(PhotoWallTest, APhotoOpensTheBrowserOutsideTheEditMode) {
    open(2, "M2");
    EXPECT_TRUE(d.sees("Ta的照片"));
    EXPECT_FALSE(d.sees("编辑"));
    tapAndWait("照片2");
    EXPECT_TRUE(d.sees("2/2")) << d.describe();
}

TEST_F(PhotoWallTest, AnOwnEmptyWallShowsOnlyTheAddTile) {
    open(0);
    EXPECT_TRUE(d.sees("我的照片"));
    EXPECT_TRUE(d.sees("添加照片"));
    tapAndWait("编辑", 0.3);
    EXPECT_TRUE(d.sees("添加照片")) << "the add tile alone: the edit button changes nothing";
    tapAndWait("添加照片", 0.5);
    auto sheet = alert();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->buttonTitles(), (std::vector<std::string>{"从相册里选择照片", "现在就拍一张", "取消"}));
}

TEST_F(PhotoWallTest, TheCoverIsChangedOnTheOwnPageOnly) {
    service.reply(kCover, harness::okReply());
    open(1);
    tapAndWait(PersonalCenterHeadView::kCoverId, 0.5);
    press("从相册里选择照片", 1);
    service.delay(kCover, 1);
    ASSERT_TRUE(harness::pickSavedPhoto(d, "photo3"));
    size_t loads = service.requestCount(kProfile);
    d.pump(1);
    auto sent = service.lastRequest(kCover);
    ASSERT_TRUE(sent);
    EXPECT_EQ(ownFields(*sent), std::set<std::string>{"imgStr"});
    auto jpeg = pf::base64Decode(harness::callerFields(*sent)["imgStr"].asString());
    ASSERT_TRUE(jpeg);
    EXPECT_TRUE(pf::Image::fromData(std::vector<unsigned char>(jpeg->begin(), jpeg->end()))) << "a picture";
    EXPECT_EQ(service.requestCount(kProfile), loads + 1) << "loaded again";
    EXPECT_EQ(coverPicture(), "") << "the chosen picture stays on show";

    // A refused picture is dropped: the stored cover shows, with the failure notice.
    service.reply(kCover, harness::refusedReply("上传失败"));
    tapAndWait(PersonalCenterHeadView::kCoverId, 0.5);
    press("现在就拍一张", 1);
    ASSERT_TRUE(harness::takePicture(d));
    loads = service.requestCount(kProfile);
    d.pump(1);
    EXPECT_TRUE(d.sees("图片上传失败")) << d.describe();
    EXPECT_EQ(noticeIcon("图片上传失败"), ProgressOverlayPCM::kErrorIcon);
    EXPECT_EQ(coverPicture(), "personalCenterDefault");
    EXPECT_EQ(service.requestCount(kProfile), loads + 1);
    nav->popToRootViewController(false);
    d.pump(2);

    // Another member's cover does nothing.
    service.clearRequests();
    open(1, "M2");
    tapAndWait(PersonalCenterHeadView::kCoverId, 0.5);
    EXPECT_FALSE(alert());
    EXPECT_EQ(service.requestCount(kCover), 0u);
}

}  // namespace
}  // namespace personal_test
