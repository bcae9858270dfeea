#include "platform/controllers/ImagePickerController.h"

#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/Device.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/PhotoAlbumScreen.h"
#include "platform/controllers/PhotoLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace pf {

namespace {

// The camera's screen: a dark preview and the shutter button along the bottom.
class CameraScreen : public ViewController {
public:
    std::function<void()> onShutter;
    void viewDidLoad() override {
        view()->backgroundColor = Color::black();
        shutter_ = Button::create();
        shutter_->setTitle(ImagePickerController::kShutterTitle, ControlState::Normal);
        shutter_->setTitleColor(Color::white(), ControlState::Normal);
        std::weak_ptr<CameraScreen> weak = std::static_pointer_cast<CameraScreen>(shared_from_this());
        shutter_->addAction(
            [weak](Control&) {
                if (auto self = weak.lock(); self && self->onShutter) self->onShutter();
            },
            ControlEvents::TouchUpInside);
        view()->addSubview(shutter_);
    }
    void viewDidLayoutSubviews() override {
        const Rect b = view()->bounds();
        shutter_->setFrame({(b.width() - 80) / 2, b.height() - 100, 80, 80});
    }
    std::string typeName() const override { return "CameraScreen"; }

private:
    std::shared_ptr<Button> shutter_;
};

}  // namespace

void ImagePickerControllerDelegate::imagePickerControllerDidCancel(ImagePickerController& picker) {
    picker.dismissViewController(true);
}

bool ImagePickerController::isSourceTypeAvailable(ImagePickerSourceType type) {
    return type != ImagePickerSourceType::Camera || Device::current().hasCamera;
}

std::shared_ptr<ImagePickerController> ImagePickerController::create(ImagePickerSourceType type) {
    if (!isSourceTypeAvailable(type)) return nullptr;
    auto picker = std::make_shared<ImagePickerController>(type);
    picker->setUp();
    return picker;
}

ImagePickerController::ImagePickerController(ImagePickerSourceType type) : source_(type) {}

void ImagePickerController::setUp() {
    std::weak_ptr<ImagePickerController> weak = std::static_pointer_cast<ImagePickerController>(shared_from_this());
    std::shared_ptr<ViewController> root;
    if (source_ == ImagePickerSourceType::Camera) {
        auto camera = std::make_shared<CameraScreen>();
        camera->onShutter = [weak] {
            if (auto self = weak.lock()) self->finish(PhotoLibrary::shared().takePicture(), "");
        };
        root = camera;
    } else {
        auto album = std::make_shared<PhotoAlbumScreen>();
        album->setTitle(kAlbumTitle);
        album->onPick = [weak](size_t index) {
            auto self = weak.lock();
            const auto& assets = PhotoLibrary::shared().assets();
            if (!self || index >= assets.size()) return;
            self->finish(assets[index].image, "assets-library://asset/asset.JPG?id=" + assets[index].identifier);
        };
        root = album;
    }
    root->navigationItem()->setRightBarButtonItem(BarButtonItem::withTitle(kCancelTitle, [weak](BarButtonItem&) {
        if (auto self = weak.lock()) self->cancel();
    }));
    setViewControllers({root});
}

void ImagePickerController::finish(std::shared_ptr<Image> picture, std::string reference) {
    auto delegate = imagePickerDelegate.lock();
    if (!delegate) return;
    ImagePickerMediaInfo info;
    info.originalImage = picture;
    if (allowsEditing) info.editedImage = picture;
    info.referenceURL = std::move(reference);
    auto keep = shared_from_this();
    delegate->didFinishPickingMediaWithInfo(*this, info);
}

void ImagePickerController::cancel() {
    auto keep = shared_from_this();
    if (auto delegate = imagePickerDelegate.lock()) {
        delegate->imagePickerControllerDidCancel(*this);
    } else {
        dismissViewController(true);
    }
}

}  // namespace pf
