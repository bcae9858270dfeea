// The system image picker (camera and album) and the multi-photo picker, used as a person does.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/ImagePickerController.h"
#include "platform/controllers/PhotoLibrary.h"
#include "platform/ui/Image.h"
#include "platform/vendor/MultiPhotoPicker.h"

namespace {

struct PickRecorder : pf::ImagePickerControllerDelegate {
    std::vector<pf::PickedMedia> picked;
    int cancels = 0;
    void didFinishPickingMediaWithInfo(pf::ImagePickerController& picker, const pf::PickedMedia& info) override {
        picked.push_back(info);
        picker.dismissViewController(true);
    }
    void imagePickerControllerDidCancel(pf::ImagePickerController& picker) override {
        ++cancels;
        picker.dismissViewController(true);
    }
};

class PhotoPickers : public ::testing::Test {
protected:
    pf::ScreenDriver d;
    std::shared_ptr<pf::ViewController> screen = std::make_shared<pf::ViewController>();
    void SetUp() override {
        d.showScreen(screen);
        std::vector<pf::LibraryPhoto> album;
        for (int i = 0; i < 4; ++i) {
            album.push_back({pf::Image::withColor(pf::Color::white(i / 4.0), {40, 30}), "a" + std::to_string(i)});
        }
        pf::PhotoLibrary::shared().setSavedPhotos(album);
    }
    std::shared_ptr<pf::ImagePickerController> picker(pf::ImagePickerSourceType source,
                                                      const std::shared_ptr<PickRecorder>& recorder) {
        auto made = std::make_shared<pf::ImagePickerController>();
        made->sourceType = source;
        made->pickerDelegate = recorder;
        return made;
    }
    void present(const std::shared_ptr<pf::ViewController>& picker) {
        screen->presentViewController(picker, true);
        d.pump(1);
    }
};

}  // namespace

TEST_F(PhotoPickers, TheCameraTakesAPictureAndCancelDismisses) {
    auto recorder = std::make_shared<PickRecorder>();
    present(picker(pf::ImagePickerSourceType::Camera, recorder));
    ASSERT_TRUE(d.tap("拍照")) << d.describe();
    d.pump(1);
    ASSERT_EQ(recorder->picked.size(), 1u);
    EXPECT_TRUE(recorder->picked[0].originalImage);
    EXPECT_FALSE(recorder->picked[0].editedImage) << "no editing asked for";
    EXPECT_FALSE(screen->presentedViewController());

    present(picker(pf::ImagePickerSourceType::Camera, recorder));
    ASSERT_TRUE(d.tap("取消"));
    d.pump(1);
    EXPECT_EQ(recorder->cancels, 1);
    EXPECT_FALSE(screen->presentedViewController());

    pf::PhotoLibrary::shared().setCameraAvailable(false);
    EXPECT_FALSE(pf::ImagePickerController::isSourceTypeAvailable(pf::ImagePickerSourceType::Camera));
    EXPECT_TRUE(pf::ImagePickerController::isSourceTypeAvailable(pf::ImagePickerSourceType::PhotoLibrary));
}

TEST_F(PhotoPickers, TheAlbumHandsOverThePictureTapped) {
    auto recorder = std::make_shared<PickRecorder>();
    auto album = picker(pf::ImagePickerSourceType::SavedPhotosAlbum, recorder);
    album->allowsEditing = true;
    present(album);
    ASSERT_TRUE(d.tap("photo3")) << d.describe();
    d.pump(1);
    ASSERT_EQ(recorder->picked.size(), 1u);
    EXPECT_EQ(recorder->picked[0].originalImage, pf::PhotoLibrary::shared().savedPhotos()[2].image);
    EXPECT_TRUE(recorder->picked[0].editedImage) << "editing asked for";
    EXPECT_EQ(recorder->picked[0].referenceURL, "a2");
}

TEST_F(PhotoPickers, SeveralPhotosInTheOrderMarkedUpToTheMaximum) {
    std::vector<std::vector<std::string>> results;
    auto pick = [&](long maximum) {
        return pf::MultiPhotoPicker::create(maximum, [&](const std::vector<pf::LibraryPhoto>& photos) {
            std::vector<std::string> ids;
            for (const auto& p : photos) ids.push_back(p.referenceURL);
            results.push_back(ids);
        });
    };
    present(pick(2));
    for (const char* tile : {"photo4", "photo1", "photo2"}) ASSERT_TRUE(d.tap(tile)) << tile;
    ASSERT_TRUE(d.tap("完成"));
    d.pump(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], (std::vector<std::string>{"a3", "a0"})) << "the third mark is refused";
    EXPECT_FALSE(screen->presentedViewController());

    // Unmarking frees a place; cancelling hands nothing.
    present(pick(1));
    for (const char* tile : {"photo1", "photo1", "photo2"}) ASSERT_TRUE(d.tap(tile));
    ASSERT_TRUE(d.tap("完成"));
    d.pump(1);
    EXPECT_EQ(results.back(), std::vector<std::string>{"a1"});
    present(pick(3));
    ASSERT_TRUE(d.tap("photo1"));
    ASSERT_TRUE(d.tap("取消"));
    d.pump(1);
    EXPECT_EQ(results.size(), 2u);
}

// A picker with no room left (maximum 0, or a caller's count below it) marks nothing: "完成" hands
// over no photo, and the tiles show no mark.
TEST_F(PhotoPickers, NoRoomLeftLetsNothingBeMarked) {
    std::vector<size_t> handed;
    for (long maximum : {0L, -3L}) {
        present(pf::MultiPhotoPicker::create(maximum, [&](const std::vector<pf::LibraryPhoto>& photos) {
            handed.push_back(photos.size());
        }));
        for (const char* tile : {"photo1", "photo2"}) ASSERT_TRUE(d.tap(tile)) << tile;
        ASSERT_TRUE(d.tap("完成"));
        d.pump(1);
    }
    EXPECT_EQ(handed, (std::vector<size_t>{0, 0}));
}
