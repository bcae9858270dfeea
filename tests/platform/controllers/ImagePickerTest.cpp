// The system's picture picker over the device's photos and camera, and the bar items an
// application restyles on it.
#include "ControllerFixture.h"

#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/ImagePickerController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/PhotoLibrary.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchSynth.h"

namespace pf::testing {
namespace {

struct PickRecorder : ImagePickerControllerDelegate {
    std::vector<PickedMedia> picked;
    int cancels = 0;
    void didFinishPickingMediaWithInfo(ImagePickerController& picker, const PickedMedia& info) override {
        picked.push_back(info);
        picker.dismissViewController(false);
    }
    void imagePickerControllerDidCancel(ImagePickerController& picker) override {
        ++cancels;
        picker.dismissViewController(false);
    }
};

class ImagePickerTest : public ControllerTest {
protected:
    std::shared_ptr<ImagePickerController> present(ImagePickerSourceType source, bool withDelegate = true) {
        root = std::make_shared<RecordingScreen>("Root");
        showRoot(root);
        auto picker = std::make_shared<ImagePickerController>();
        picker->sourceType = source;
        picker->allowsEditing = true;
        if (withDelegate) picker->pickerDelegate = recorder;
        root->presentViewController(picker, false);
        RunLoop::main().pump(1);
        return picker;
    }
    bool tap(const std::string& text) { return TouchSynth::tapView(findByText(window, text)); }

    std::shared_ptr<RecordingScreen> root;
    std::shared_ptr<PickRecorder> recorder = std::make_shared<PickRecorder>();
};

TEST_F(ImagePickerTest, ASavedPhotoComesWithItsReferenceAndItsCentredSquare) {
    PhotoLibrary::shared().setSavedPhotos({{PhotoLibrary::plainPicture(6, 4, 1, 2, 3), "assets-library://a?id=1&ext=JPG"},
                                           {PhotoLibrary::plainPicture(4, 4, 9, 9, 9), "assets-library://a?id=2&ext=JPG"}});
    auto picker = present(ImagePickerSourceType::SavedPhotosAlbum);
    EXPECT_EQ(picker->topViewController()->title(), "相机胶卷");
    auto photo = picker->topViewController()->view()->subviews().front();
    EXPECT_EQ(photo->accessibilityIdentifier, "photo1");
    ASSERT_TRUE(TouchSynth::tapView(photo));
    RunLoop::main().pump(1);
    ASSERT_EQ(recorder->picked.size(), 1u);
    const auto& media = recorder->picked[0];
    EXPECT_EQ(media.referenceURL, "assets-library://a?id=1&ext=JPG");
    EXPECT_EQ(media.originalImage->pixelWidth(), 6);
    ASSERT_TRUE(media.editedImage);
    EXPECT_EQ(media.editedImage->pixelWidth(), 4);
    EXPECT_EQ(media.editedImage->pixelHeight(), 4);
    EXPECT_TRUE(media.mediaMetadata.isNil());
    EXPECT_FALSE(root->presentedViewController());
}

TEST_F(ImagePickerTest, TheCameraTakesItsQueuedShotThenAPlainOneDatedNow) {
    auto& library = PhotoLibrary::shared();
    library.queueCameraShot({PhotoLibrary::plainPicture(2, 2, 5, 5, 5), PhotoLibrary::exifMetadata("2016:05:01 10:20:30")});
    EXPECT_TRUE(ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType::Camera));
    present(ImagePickerSourceType::Camera);
    ASSERT_TRUE(tap(ImagePickerController::kShutterTitle));
    RunLoop::main().pump(1);
    present(ImagePickerSourceType::Camera);
    const std::string now = DateFormatter::format(Clock::now(), "yyyy:MM:dd HH:mm:ss");
    ASSERT_TRUE(tap(ImagePickerController::kShutterTitle));
    RunLoop::main().pump(1);
    ASSERT_EQ(recorder->picked.size(), 2u);
    EXPECT_TRUE(recorder->picked[0].referenceURL.empty());
    EXPECT_EQ(recorder->picked[0].mediaMetadata["{Exif}"]["DateTimeOriginal"].asString(), "2016:05:01 10:20:30");
    EXPECT_EQ(recorder->picked[1].mediaMetadata["{Exif}"]["DateTimeOriginal"].asString(), now);
    library.setCameraAvailable(false);
    EXPECT_FALSE(ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType::Camera));
    EXPECT_TRUE(ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType::PhotoLibrary));
}

TEST_F(ImagePickerTest, CancelTellsTheDelegateOrDismissesThePickerItself) {
    for (bool withDelegate : {true, false}) {
        SCOPED_TRACE(withDelegate);
        auto picker = present(ImagePickerSourceType::PhotoLibrary, withDelegate);
        auto cancel = picker->topViewController()->navigationItem()->rightBarButtonItem();
        ASSERT_TRUE(cancel);
        EXPECT_EQ(cancel->title(), "取消") << "the platform speaks the application's language";
        cancel->tap();
        RunLoop::main().pump(1);
        EXPECT_FALSE(root->presentedViewController());
    }
    EXPECT_EQ(recorder->cancels, 1);
}

TEST_F(ImagePickerTest, ABarItemsBackgroundAndTintReachItsButton) {
    auto item = BarButtonItem::withTitle("取消");
    auto button = std::dynamic_pointer_cast<Button>(item->view());
    ASSERT_TRUE(button);
    item->setTintColor(Color::red());
    item->setBackgroundImage(Image::withColor(Color::gray()));
    EXPECT_EQ(button->backgroundImageForState(ControlState::Normal), item->backgroundImage());
    EXPECT_EQ(button->titleColorForState(ControlState::Normal), Color::red());
    EXPECT_EQ(button->titleLabel()->textColor(), Color::red()) << "the title is drawn in the tint";
    // A tint given before the bar makes the button.
    auto early = BarButtonItem::withTitle("使用规则");
    early->setTintColor(Color::red());
    auto made = std::dynamic_pointer_cast<Button>(early->view());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->titleLabel()->textColor(), Color::red());
}

}  // namespace
}  // namespace pf::testing
