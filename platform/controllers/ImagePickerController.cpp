#include "platform/controllers/ImagePickerController.h"

#include <algorithm>
#include <cmath>

#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/foundation/Reset.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace pf {

namespace {

struct PickerStandIn {
    bool camera = false;
    bool ownLibrary = false;
    std::vector<std::shared_ptr<Image>> library;
};

PickerStandIn& standIn() {
    static auto* s = [] {
        auto* made = new PickerStandIn();
        registerReset([made] { *made = PickerStandIn(); });
        return made;
    }();
    return *s;
}

// A made-up picture of the library: bands of two colours, `width` × `height` pixels.
std::shared_ptr<Image> madeUpPhoto(int width, int height, Color a, Color b) {
    std::vector<unsigned char> rgba(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        const Color& c = (y / 20) % 2 == 0 ? a : b;
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
            p[0] = (unsigned char)std::lround(c.r * 255);
            p[1] = (unsigned char)std::lround(c.g * 255);
            p[2] = (unsigned char)std::lround(c.b * 255);
            p[3] = 255;
        }
    }
    return Image::fromPixels(width, height, std::move(rgba));
}

// The centred square of a picture with pixels (the picture itself otherwise).
std::shared_ptr<Image> centredSquare(const std::shared_ptr<Image>& image) {
    if (!image || image->pixels().empty() || image->pixelWidth() == image->pixelHeight()) return image;
    const int w = image->pixelWidth(), h = image->pixelHeight(), side = std::min(w, h);
    const int x0 = (w - side) / 2, y0 = (h - side) / 2;
    std::vector<unsigned char> rgba(size_t(side) * size_t(side) * 4);
    for (int y = 0; y < side; ++y) {
        const auto* from = &image->pixels()[(size_t(y + y0) * size_t(w) + size_t(x0)) * 4];
        std::copy(from, from + size_t(side) * 4, &rgba[size_t(y) * size_t(side) * 4]);
    }
    return Image::fromPixels(side, side, std::move(rgba), image->scale());
}

// The picker's one screen: the library's pictures, or the camera's shutter.
class PickerScreen : public ViewController {
public:
    explicit PickerScreen(ImagePickerController* picker) : picker_(picker) {}

    void viewDidLoad() override {
        const bool camera = picker_->sourceType == ImagePickerSourceType::Camera;
        setTitle(camera ? "相机" : "照片");
        navigationItem()->setRightBarButtonItem(BarButtonItem::withSystemItem(
            BarButtonSystemItem::Cancel, [this](BarButtonItem&) { picker_->cancel(); }));
        view()->backgroundColor = Color::white();
        const auto photos = ImagePickerController::libraryPhotos();
        if (camera) {
            auto shutter = Button::create(ButtonType::System);
            shutter->setTitle(ImagePickerController::kShutterTitle, ControlState::Normal);
            shutter->setFrame({20, 84, 120, 44});
            auto shot = photos.empty() ? nullptr : photos.front();
            shutter->addAction([this, shot](Control&) { picker_->pick(shot); }, ControlEvents::TouchUpInside);
            view()->addSubview(shutter);
            return;
        }
        const double side = 100, gap = 4;
        for (size_t i = 0; i < photos.size(); ++i) {
            auto button = Button::create();
            button->setFrame({gap + double(i % 3) * (side + gap), 68 + double(i / 3) * (side + gap), side, side});
            button->setImage(photos[i], ControlState::Normal);
            button->accessibilityLabel = ImagePickerController::photoName(i);
            auto photo = photos[i];
            button->addAction([this, photo](Control&) { picker_->pick(photo); }, ControlEvents::TouchUpInside);
            view()->addSubview(button);
        }
    }
    std::string typeName() const override { return "ImagePickerScreen"; }

private:
    ImagePickerController* picker_;  // the picker holds this screen
};

}  // namespace

ImagePickerController::ImagePickerController() { setViewControllers({std::make_shared<PickerScreen>(this)}); }

bool ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType type) {
    return type != ImagePickerSourceType::Camera || standIn().camera;
}

void ImagePickerController::setCameraAvailable(bool available) { standIn().camera = available; }

void ImagePickerController::setLibraryPhotos(std::vector<std::shared_ptr<Image>> photos) {
    standIn().library = std::move(photos);
    standIn().ownLibrary = true;
}

std::vector<std::shared_ptr<Image>> ImagePickerController::libraryPhotos() {
    auto& s = standIn();
    if (!s.ownLibrary) {
        s.ownLibrary = true;
        s.library = {madeUpPhoto(400, 300, Color::rgb255(86, 160, 211), Color::rgb255(240, 200, 80)),
                     madeUpPhoto(300, 400, Color::rgb255(120, 190, 120), Color::rgb255(250, 250, 250)),
                     madeUpPhoto(200, 200, Color::rgb255(220, 90, 90), Color::rgb255(60, 60, 60))};
    }
    return s.library;
}

std::string ImagePickerController::photoName(size_t index) { return "照片" + std::to_string(index + 1); }

void ImagePickerController::setPickerDelegate(const std::shared_ptr<ImagePickerControllerDelegate>& d) {
    pickerDelegate_ = d;
    delegate = d;
}

void ImagePickerController::viewWillAppear(bool animated) {
    NavigationController::viewWillAppear(animated);
    if (auto d = pickerDelegate(); d && topViewController()) d->willShowViewController(*this, *topViewController(), animated);
}

void ImagePickerController::viewDidAppear(bool animated) {
    NavigationController::viewDidAppear(animated);
    if (auto d = pickerDelegate(); d && topViewController()) d->didShowViewController(*this, *topViewController(), animated);
}

void ImagePickerController::pick(const std::shared_ptr<Image>& image) {
    auto d = pickerDelegate();
    if (!d || !image) return;
    PickedMedia media;
    media.mediaType = kMediaTypeImage;
    media.originalImage = image;
    if (allowsEditing) media.editedImage = centredSquare(image);
    d->didFinishPickingMedia(*this, media);
}

void ImagePickerController::cancel() {
    if (auto d = pickerDelegate()) d->didCancelPicking(*this);
}

}  // namespace pf
