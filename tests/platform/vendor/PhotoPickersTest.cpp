// The system image picker (camera and album) and the multi-photo picker, used as a person does.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/Device.h"
#include "platform/controllers/ImagePickerController.h"
#include "platform/controllers/PhotoLibrary.h"
#include "platform/ui/Image.h"
#include "platform/vendor/MultiPhotoPicker.h"

namespace {

struct PickRecorder : pf::ImagePickerControllerDelegate {
    std::vector<pf::ImagePickerMediaInfo> picked;
    int cancels = 0;
    void didFinishPickingMediaWithInfo(pf::ImagePickerController& picker, const pf::ImagePickerMediaInfo& info) override {
        picked.push_back(info);
        picker.dismissViewController(true);
    }
    void imagePickerControllerDidCancel(pf::ImagePickerController& picker) override {
        ++cancels;
        pf::ImagePickerControllerDelegate::imagePickerControllerDidCancel(picker);
    }
};

class PhotoPickers : public ::testing::Test {
protected:
    pf::ScreenDriver d;
    std::shared_ptr<pf::ViewController> screen = std::make_shared<pf::ViewController>();
    void SetUp() override {
        d.showScreen(screen);
        std::vector<pf::PhotoAsset> album;
        for (int i = 0; i < 4; ++i) {
            album.push_back({"a" + std::to_string(i), pf::Image::withColor(pf::Color::white(i / 4.0), {40, 30})});
        }
        pf::PhotoLibrary::shared().setAssets(album);
    }
    void present(const std::shared_ptr<pf::ViewController>& picker) {
        screen->presentViewController(picker, true);
        d.pump(1);
    }
};

}  // namespace

TEST_F(PhotoPickers, TheCameraTakesAPictureAndCancelDismisses) {
    auto recorder = std::make_shared<PickRecorder>();
    auto camera = pf::ImagePickerController::create(pf::ImagePickerSourceType::Camera);
    ASSERT_TRUE(camera);
    camera->imagePickerDelegate = recorder;
    present(camera);
    ASSERT_TRUE(d.tap("拍照")) << d.describe();
    d.pump(1);
    ASSERT_EQ(recorder->picked.size(), 1u);
    EXPECT_EQ(recorder->picked[0].mediaType, "public.image");
    EXPECT_TRUE(recorder->picked[0].originalImage);
    EXPECT_FALSE(recorder->picked[0].editedImage) << "no editing asked for";
    EXPECT_FALSE(screen->presentedViewController());

    auto again = pf::ImagePickerController::create(pf::ImagePickerSourceType::Camera);
    again->imagePickerDelegate = recorder;
    present(again);
    ASSERT_TRUE(d.tap("Cancel"));
    d.pump(1);
    EXPECT_EQ(recorder->cancels, 1);
    EXPECT_FALSE(screen->presentedViewController());

    pf::Device::current().hasCamera = false;
    EXPECT_FALSE(pf::ImagePickerController::isSourceTypeAvailable(pf::ImagePickerSourceType::Camera));
    EXPECT_FALSE(pf::ImagePickerController::create(pf::ImagePickerSourceType::Camera));
    EXPECT_TRUE(pf::ImagePickerController::isSourceTypeAvailable(pf::ImagePickerSourceType::PhotoLibrary));
}

TEST_F(PhotoPickers, TheAlbumHandsOverThePictureTapped) {
    auto recorder = std::make_shared<PickRecorder>();
    auto album = pf::ImagePickerController::create(pf::ImagePickerSourceType::SavedPhotosAlbum);
    album->imagePickerDelegate = recorder;
    album->allowsEditing = true;
    present(album);
    ASSERT_TRUE(d.tap("照片3")) << d.describe();
    d.pump(1);
    ASSERT_EQ(recorder->picked.size(), 1u);
    EXPECT_EQ(recorder->picked[0].originalImage, pf::PhotoLibrary::shared().assets()[2].image);
    EXPECT_EQ(recorder->picked[0].editedImage, recorder->picked[0].originalImage);
    EXPECT_EQ(recorder->picked[0].referenceURL, "assets-library://asset/asset.JPG?id=a2");
}

TEST_F(PhotoPickers, SeveralPhotosInTheOrderMarkedUpToTheMaximum) {
    std::vector<std::vector<std::string>> results;
    auto pick = [&](long maximum) {
        return pf::MultiPhotoPicker::create(maximum, [&](const std::vector<pf::PhotoAsset>& assets) {
            std::vector<std::string> ids;
            for (const auto& a : assets) ids.push_back(a.identifier);
            results.push_back(ids);
        });
    };
    present(pick(2));
    for (const char* tile : {"照片4", "照片1", "照片2"}) ASSERT_TRUE(d.tap(tile)) << tile;
    ASSERT_TRUE(d.tap("完成"));
    d.pump(1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], (std::vector<std::string>{"a3", "a0"})) << "the third mark is refused";
    EXPECT_FALSE(screen->presentedViewController());

    // Unmarking frees a place; cancelling hands nothing.
    present(pick(1));
    for (const char* tile : {"照片1", "照片1", "照片2"}) ASSERT_TRUE(d.tap(tile));
    ASSERT_TRUE(d.tap("完成"));
    d.pump(1);
    EXPECT_EQ(results.back(), std::vector<std::string>{"a1"});
    present(pick(3));
    ASSERT_TRUE(d.tap("照片1"));
    ASSERT_TRUE(d.tap("取消"));
    d.pump(1);
    EXPECT_EQ(results.size(), 2u);

    EXPECT_EQ(pick(0)->maximum(), pf::MultiPhotoPicker::kDefaultMaximum) << "below 1: the picker's own limit";
}
