#pragma once
// ImagePickerController: the system's picture picker, presented modally: the saved photos
// (a grid of the library's photos, each a button "photo1", "photo2", … that picks it) or the
// camera (the shutter button "拍照" takes a picture). Its bar carries the system's cancel item
// "取消"; the application may restyle the bar's items from its navigation delegate (the picker
// is a navigation controller) as each screen is shown.
//
// Picking tells the delegate with what was picked: the picture, the edited picture when editing
// is allowed (the largest centred square of it), the library reference address of a saved photo
// and the metadata of a camera shot. Cancel tells the delegate; the delegate dismisses the
// picker (without a delegate the picker dismisses itself).
#include <memory>
#include <string>

#include "platform/controllers/NavigationController.h"
#include "platform/controllers/PhotoLibrary.h"
#include "platform/foundation/Value.h"

namespace pf {

class Image;
class ImagePickerController;

enum class ImagePickerSourceType { PhotoLibrary, Camera, SavedPhotosAlbum };

struct PickedMedia {
    std::shared_ptr<Image> originalImage;
    std::shared_ptr<Image> editedImage;  // when editing is allowed
    std::string referenceURL;            // saved photos only
    Value mediaMetadata;                 // camera shots only
};

class ImagePickerControllerDelegate {
public:
    virtual ~ImagePickerControllerDelegate() = default;
    virtual void didFinishPickingMediaWithInfo(ImagePickerController& picker, const PickedMedia& info) {}
    virtual void imagePickerControllerDidCancel(ImagePickerController& picker) {}
};

class ImagePickerController : public NavigationController {
public:
    static constexpr const char* kCancelTitle = "取消";
    static constexpr const char* kShutterTitle = "拍照";
    static constexpr const char* kSavedPhotosTitle = "相机胶卷";
    static constexpr const char* kPhotosTitle = "照片";

    // Whether the device offers the source (the camera may be missing).
    static bool isSourceTypeAvailable(ImagePickerSourceType type);

    ImagePickerController();

    // Set before the picker is presented.
    ImagePickerSourceType sourceType = ImagePickerSourceType::PhotoLibrary;
    bool allowsEditing = false;
    std::weak_ptr<ImagePickerControllerDelegate> pickerDelegate;

    // What a tap on a photo or on the shutter does.
    void pickSavedPhoto(size_t index);
    void takePicture();
    void cancel();

    void viewDidLoad() override;
    std::string typeName() const override { return "ImagePickerController"; }

private:
    void finish(PickedMedia media);
    std::shared_ptr<ViewController> makeSourceScreen();
};

}  // namespace pf
