// The picture picker: the library's pictures and the camera's shutter hand a picture to the
// delegate (the centred square when editing is allowed), the cancel item a cancel; the camera is
// there only when the device has one.
#include <gtest/gtest.h>

#include "platform/automation/ScreenDriver.h"
#include "platform/controllers/ImagePickerController.h"
#include "platform/controllers/ViewController.h"
#include "platform/ui/Image.h"

namespace {

struct Recorder : pf::ImagePickerControllerDelegate {
    std::vector<pf::PickedMedia> picked;
    int cancels = 0;
    int shown = 0;
    void didFinishPickingMedia(pf::ImagePickerController& picker, const pf::PickedMedia& media) override {
        picked.push_back(media);
        picker.presentingViewController()->dismissViewController(false);
    }
    void didCancelPicking(pf::ImagePickerController& picker) override {
        ++cancels;
        picker.presentingViewController()->dismissViewController(false);
    }
    void willShowViewController(pf::NavigationController&, pf::ViewController&, bool) override { ++shown; }
};

struct ImagePickerTest : ::testing::Test {
    pf::ScreenDriver d;
    std::shared_ptr<pf::ViewController> host = std::make_shared<pf::ViewController>();
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();

    void SetUp() override { d.showScreen(host); }

    std::shared_ptr<pf::ImagePickerController> present(pf::ImagePickerSourceType type, bool editing) {
        auto picker = std::make_shared<pf::ImagePickerController>();
        picker->sourceType = type;
        picker->allowsEditing = editing;
        picker->setPickerDelegate(recorder);
        host->presentViewController(picker, false);
        d.pump(0);
        return picker;
    }
};

TEST_F(ImagePickerTest, ALibraryPictureIsHandedOverEditedToItsCentredSquare) {
    // The made-up library: three pictures, the first 400 × 300.
    EXPECT_EQ(pf::ImagePickerController::libraryPhotos().size(), 3u);
    EXPECT_EQ(pf::ImagePickerController::libraryPhotos()[0]->pixelWidth(), 400);
    // A picture 4 × 2 whose columns differ: its centred square is columns 1 and 2.
    std::vector<unsigned char> rgba;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) rgba.insert(rgba.end(), {(unsigned char)(10 * x), (unsigned char)(100 + y), 0, 255});
    }
    auto wide = pf::Image::fromPixels(4, 2, rgba);
    pf::ImagePickerController::setLibraryPhotos({wide});
    present(pf::ImagePickerSourceType::PhotoLibrary, true);
    EXPECT_EQ(recorder->shown, 1);
    ASSERT_TRUE(d.tap(pf::ImagePickerController::photoName(0))) << d.describe();
    ASSERT_EQ(recorder->picked.size(), 1u);
    const auto& media = recorder->picked[0];
    EXPECT_EQ(media.mediaType, "public.image");
    EXPECT_EQ(media.originalImage, wide);
    ASSERT_TRUE(media.editedImage);
    ASSERT_EQ(media.editedImage->pixelWidth(), 2);
    ASSERT_EQ(media.editedImage->pixelHeight(), 2);
    const auto& px = media.editedImage->pixels();
    EXPECT_EQ((std::vector<int>{px[0], px[4], px[8], px[9]}), (std::vector<int>{10, 20, 10, 101}));
    EXPECT_FALSE(d.sees(pf::ImagePickerController::photoName(0)));  // dismissed by the delegate
}

TEST_F(ImagePickerTest, WithoutEditingTheOriginalOnlyAndCancelIsReported) {
    auto own = pf::Image::withColor(pf::Color::white(), {10, 10});
    pf::ImagePickerController::setLibraryPhotos({own});
    present(pf::ImagePickerSourceType::PhotoLibrary, false);
    ASSERT_TRUE(d.tap("照片1"));
    ASSERT_EQ(recorder->picked.size(), 1u);
    EXPECT_EQ(recorder->picked[0].originalImage, own);
    EXPECT_FALSE(recorder->picked[0].editedImage);
    present(pf::ImagePickerSourceType::PhotoLibrary, false);
    ASSERT_TRUE(d.tap("取消")) << d.describe();
    EXPECT_EQ(recorder->cancels, 1);
}

TEST_F(ImagePickerTest, TheCameraIsThereOnlyWhenTheDeviceHasOne) {
    EXPECT_TRUE(pf::ImagePickerController::isSourceTypeAvailable(pf::ImagePickerSourceType::PhotoLibrary));
    EXPECT_FALSE(pf::ImagePickerController::isSourceTypeAvailable(pf::ImagePickerSourceType::Camera));
    pf::ImagePickerController::setCameraAvailable(true);
    EXPECT_TRUE(pf::ImagePickerController::isSourceTypeAvailable(pf::ImagePickerSourceType::Camera));
    present(pf::ImagePickerSourceType::Camera, false);
    ASSERT_TRUE(d.tap(pf::ImagePickerController::kShutterTitle));
    EXPECT_EQ(recorder->picked.size(), 1u);
}

}  // namespace
