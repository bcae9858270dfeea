#include "messages/MessengerPicturePicker.h"

#include "base/BaseViewController.h"
#include "core/ImageCommon.h"
#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/foundation/Crypto.h"
#include "platform/ui/Image.h"

namespace {

const pf::Color kPickerRed = pf::Color::rgb255(240, 60, 70);

}  // namespace

std::shared_ptr<MessengerPicturePicker> MessengerPicturePicker::create(std::weak_ptr<BaseViewController> host,
                                                                       Options options, Picked picked) {
    return std::shared_ptr<MessengerPicturePicker>(
        new MessengerPicturePicker(std::move(host), options, std::move(picked)));
}

MessengerPicturePicker::MessengerPicturePicker(std::weak_ptr<BaseViewController> host, Options options, Picked picked)
    : host_(std::move(host)), options_(options), picked_(std::move(picked)) {}

void MessengerPicturePicker::choose() {
    auto sheet = pf::ActionSheet::create("", {}, kCancelTitle, "", {kLibraryTitle, kCameraTitle});
    std::weak_ptr<MessengerPicturePicker> weak = weak_from_this();
    sheet->onClick = [weak](pf::ActionSheet& s, long index) {
        auto self = weak.lock();
        if (!self) return;
        const std::string title = s.buttonTitleAtIndex(index);
        if (title == kLibraryTitle) self->open(pf::ImagePickerSourceType::PhotoLibrary);
        if (title == kCameraTitle) self->open(pf::ImagePickerSourceType::Camera);
    };
    auto host = host_.lock();
    sheet->showInView(host ? host->view() : nullptr);
}

void MessengerPicturePicker::open(pf::ImagePickerSourceType source) {
    auto host = host_.lock();
    if (!host) return;
    if (!pf::ImagePickerController::isSourceTypeAvailable(source)) {
        if (options_.titledNoCameraAlert) {
            host->customAlert(kNoCameraText);
        } else {
            pf::AlertView::create("", kNoCameraText, {}, "确认")->show();
        }
        return;
    }
    auto picker = std::make_shared<pf::ImagePickerController>();
    picker->sourceType = source;
    picker->allowsEditing = true;
    picker->navigationBar()->tintColor = kPickerRed;
    picker->pickerDelegate = std::weak_ptr<pf::ImagePickerControllerDelegate>(shared_from_this());
    picker->delegate = std::weak_ptr<pf::NavigationControllerDelegate>(shared_from_this());
    host->presentViewController(picker, true);
}

void MessengerPicturePicker::willShowViewController(pf::NavigationController& nav, pf::ViewController& vc, bool) {
    auto restyle = [this](const std::shared_ptr<pf::BarButtonItem>& item) {
        if (!item || item->title() != "取消") return;
        item->setTitle(kCancelTitle);
        item->tintColor = kPickerRed;
        if (*options_.cancelBackground) item->setBackgroundImage(pf::Image::named(options_.cancelBackground));
    };
    for (const auto& item : vc.navigationItem()->leftBarButtonItems()) restyle(item);
    for (const auto& item : vc.navigationItem()->rightBarButtonItems()) restyle(item);
}

std::string MessengerPicturePicker::encodedThumbnail(const std::shared_ptr<pf::Image>& image) {
    auto thumbnail = ImageCommon::thumbnailImage({kThumbnailSide, kThumbnailSide}, image);
    if (!thumbnail) return {};
    std::vector<unsigned char> bytes = thumbnail->pngData();
    if (bytes.empty()) bytes = thumbnail->jpegData(1.0);
    return pf::base64Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void MessengerPicturePicker::didFinishPickingMediaWithInfo(pf::ImagePickerController& picker,
                                                           const pf::PickedMedia& media) {
    const std::string base64 = encodedThumbnail(media.editedImage ? media.editedImage : media.originalImage);
    if (picked_) picked_(base64);
    if (auto presenter = picker.presentingViewController()) presenter->dismissViewController(true);
}

void MessengerPicturePicker::imagePickerControllerDidCancel(pf::ImagePickerController& picker) {
    if (auto presenter = picker.presentingViewController()) presenter->dismissViewController(true);
}
