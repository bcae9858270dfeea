#pragma once
// ImagePickerController: the system's picture picker, presented modally by the screen that wants
// a picture. It is a navigation controller whose screen shows the photo library (each picture a
// button named "照片1", "照片2", …) or, on the camera, the shutter button "拍照"; its bar has the
// system cancel item. A pick reports the picture to the picker's delegate (media type
// "public.image"; with editing allowed the edited picture is the centred square of it); the
// cancel item reports a cancel. The presenter dismisses the picker itself, as on the phone.
//
// The stand-in's library holds a few made-up pictures unless a test gives its own; the device has
// no camera (as the simulator) unless a test says it has one. Both return to that on reset.
#include <memory>
#include <string>
#include <vector>

#include "platform/controllers/NavigationController.h"

namespace pf {

class Image;
class ImagePickerController;

enum class ImagePickerSourceType { PhotoLibrary, Camera, SavedPhotosAlbum };

// What a pick hands over.
struct PickedMedia {
    std::string mediaType = "public.image";
    std::shared_ptr<Image> originalImage;
    std::shared_ptr<Image> editedImage;  // when editing is allowed
};

// The picker's delegate is also its navigation delegate (it hears each of its screens shown).
class ImagePickerControllerDelegate : public NavigationControllerDelegate {
public:
    virtual void didFinishPickingMedia(ImagePickerController& picker, const PickedMedia& media) {}
    virtual void didCancelPicking(ImagePickerController& picker) {}
};

class ImagePickerController : public NavigationController {
public:
    static constexpr const char* kMediaTypeImage = "public.image";
    static constexpr const char* kShutterTitle = "拍照";

    ImagePickerController();

    static bool isSourceTypeAvailable(ImagePickerSourceType type);
    // Stand-in controls: whether the device has a camera; the library's pictures.
    static void setCameraAvailable(bool available);
    static void setLibraryPhotos(std::vector<std::shared_ptr<Image>> photos);
    static std::vector<std::shared_ptr<Image>> libraryPhotos();
    // The name of the library's picture at `index` ("照片1" for 0).
    static std::string photoName(size_t index);

    // Set before the picker is shown.
    ImagePickerSourceType sourceType = ImagePickerSourceType::PhotoLibrary;
    bool allowsEditing = false;
    void setPickerDelegate(const std::shared_ptr<ImagePickerControllerDelegate>& delegate);
    std::shared_ptr<ImagePickerControllerDelegate> pickerDelegate() const { return pickerDelegate_.lock(); }

    // The member picks `image` (what the library's buttons and the shutter do).
    void pick(const std::shared_ptr<Image>& image);
    // The member cancels (what the cancel item does).
    void cancel();

    // Its delegate hears its screen shown (as after a push) when the picker comes into view.
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    std::string typeName() const override { return "ImagePickerController"; }

private:
    std::weak_ptr<ImagePickerControllerDelegate> pickerDelegate_;
};

}  // namespace pf
