#include "platform/controllers/ImagePickerController.h"

#include <algorithm>

#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/PhotoAlbumScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace pf {
namespace {

// The largest centred square of a picture with pixels (the picture itself otherwise).
std::shared_ptr<Image> centredSquare(const std::shared_ptr<Image>& image) {
    if (!image || image->pixels().empty()) return image;
    const int w = image->pixelWidth(), h = image->pixelHeight(), side = std::min(w, h);
    const int x0 = (w - side) / 2, y0 = (h - side) / 2;
    std::vector<unsigned char> rgba(size_t(side) * size_t(side) * 4);
    for (int y = 0; y < side; ++y) {
        const auto* from = image->pixels().data() + (size_t(y0 + y) * size_t(w) + size_t(x0)) * 4;
        std::copy(from, from + size_t(side) * 4, rgba.data() + size_t(y) * size_t(side) * 4);
    }
    return Image::fromPixels(side, side, std::move(rgba), image->scale());
}

}  // namespace

bool ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType type) {
    return type != ImagePickerSourceType::Camera || PhotoLibrary::shared().isCameraAvailable();
}

ImagePickerController::ImagePickerController() = default;

void ImagePickerController::viewDidLoad() {
    NavigationController::viewDidLoad();
    setViewControllers({makeSourceScreen()});
}

std::shared_ptr<ViewController> ImagePickerController::makeSourceScreen() {
    std::weak_ptr<ImagePickerController> weak =
        std::static_pointer_cast<ImagePickerController>(weak_from_this().lock());
    auto cancelItem = BarButtonItem::withTitle(kCancelTitle, [weak](BarButtonItem&) {
        if (auto picker = weak.lock()) picker->cancel();
    });
    if (sourceType != ImagePickerSourceType::Camera) {
        auto album = std::make_shared<PhotoAlbumScreen>();
        album->navigationItem()->setRightBarButtonItem(cancelItem);
        album->setTitle(sourceType == ImagePickerSourceType::SavedPhotosAlbum ? kSavedPhotosTitle : kPhotosTitle);
        album->onPick = [weak](size_t index) {
            if (auto picker = weak.lock()) picker->pickSavedPhoto(index);
        };
        return album;
    }
    auto screen = std::make_shared<ViewController>();
    screen->navigationItem()->setRightBarButtonItem(cancelItem);
    screen->setTitle("");
    auto content = screen->view();
    content->backgroundColor = Color::black();
    auto shutter = std::make_shared<Button>(Rect(content->bounds().width() / 2 - 35, content->bounds().height() - 100, 70, 70));
    shutter->setTitle(kShutterTitle, ControlState::Normal);
    shutter->backgroundColor = Color::white();
    shutter->layer().cornerRadius = 35;
    shutter->setTitleColor(Color::black(), ControlState::Normal);
    shutter->addAction(
        [weak](Control&) {
            if (auto picker = weak.lock()) picker->takePicture();
        },
        ControlEvents::TouchUpInside);
    content->addSubview(shutter);
    return screen;
}

void ImagePickerController::pickSavedPhoto(size_t index) {
    const auto& photos = PhotoLibrary::shared().savedPhotos();
    if (index >= photos.size()) return;
    finish({photos[index].image, nullptr, photos[index].referenceURL, Value()});
}

void ImagePickerController::takePicture() {
    CameraShot shot = PhotoLibrary::shared().takePicture();
    finish({shot.image, nullptr, "", shot.metadata});
}

void ImagePickerController::finish(PickedMedia media) {
    if (allowsEditing) media.editedImage = centredSquare(media.originalImage);
    auto keep = shared_from_this();
    if (auto d = pickerDelegate.lock()) {
        d->didFinishPickingMediaWithInfo(*this, media);
    } else {
        dismissViewController(true);
    }
}

void ImagePickerController::cancel() {
    auto keep = shared_from_this();
    if (auto d = pickerDelegate.lock()) {
        d->imagePickerControllerDidCancel(*this);
    } else {
        dismissViewController(true);
    }
}

}  // namespace pf
