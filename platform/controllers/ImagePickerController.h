#pragma once
// ImagePickerController: the system's image picker, presented modally by its caller. It opens on
// the camera or on the photo album (PhotoLibrary):
//   - camera: a dark screen with a shutter button "拍照" that takes a picture
//     (PhotoLibrary::takePicture);
//   - photo library and saved photos: the album (PhotoAlbumScreen); a tap picks that picture.
// Either way the delegate gets the media info (type "public.image", the original picture, the
// same as the edited one when editing is allowed, and a library picture's reference address);
// the picker stays up until its caller dismisses it. Its root screen's right bar item is the
// system's "Cancel", which tells the delegate (whose default dismisses the picker).
// The camera can only be asked for when the device has one (isSourceTypeAvailable).
#include <memory>
#include <string>

#include "platform/controllers/NavigationController.h"

namespace pf {

class Image;
class ImagePickerController;

enum class ImagePickerSourceType { PhotoLibrary, Camera, SavedPhotosAlbum };

struct ImagePickerMediaInfo {
    static constexpr const char* kImageType = "public.image";
    std::string mediaType = kImageType;
    std::shared_ptr<Image> originalImage;
    std::shared_ptr<Image> editedImage;  // only when editing is allowed
    std::string referenceURL;            // album pictures: "assets-library://asset/asset.JPG?id=<id>"
};

class ImagePickerControllerDelegate {
public:
    virtual ~ImagePickerControllerDelegate() = default;
    virtual void didFinishPickingMediaWithInfo(ImagePickerController& picker, const ImagePickerMediaInfo& info) {}
    // Default: dismisses the picker (animated).
    virtual void imagePickerControllerDidCancel(ImagePickerController& picker);
};

class ImagePickerController : public NavigationController {
public:
    static constexpr const char* kShutterTitle = "拍照";
    static constexpr const char* kAlbumTitle = "照片";
    static constexpr const char* kCancelTitle = "Cancel";

    static bool isSourceTypeAvailable(ImagePickerSourceType type);
    // A picker on `type`; the camera without a camera gives nullptr.
    static std::shared_ptr<ImagePickerController> create(ImagePickerSourceType type);

    ImagePickerSourceType sourceType() const { return source_; }
    bool allowsEditing = false;
    std::weak_ptr<ImagePickerControllerDelegate> imagePickerDelegate;

    std::string typeName() const override { return "ImagePickerController"; }

    explicit ImagePickerController(ImagePickerSourceType type);

private:
    void setUp();
    void finish(std::shared_ptr<Image> picture, std::string reference);
    void cancel();

    ImagePickerSourceType source_;
};

}  // namespace pf
