#pragma once
// MessengerPicturePicker: how the member gives the messenger a new picture (the set-up wizard and
// the messenger settings). An action sheet without a title offers "从相册里选择照片" (the photo
// library), "现在就拍一张" (the camera) and "取消"; the picker allows editing and tints its bar red
// (240, 60, 70), and each of its screens gets its cancel item titled "取消" in red (with the
// settings' background picture). A device without a camera is told so instead. The edited picture
// becomes a 90 × 90-point thumbnail at the screen's scale (filling the square, the overflow cut
// off), encoded as PNG (JPEG of quality 1.0 when PNG gives nothing) and handed over as Base64
// without line breaks; the picker then closes. Cancelling just closes it.
#include <functional>
#include <memory>
#include <string>

#include "platform/controllers/ImagePickerController.h"

class BaseViewController;
namespace pf {
class Image;
}

class MessengerPicturePicker : public pf::ImagePickerControllerDelegate,
                               public pf::NavigationControllerDelegate,
                               public std::enable_shared_from_this<MessengerPicturePicker> {
public:
    static constexpr const char* kLibraryTitle = "从相册里选择照片";
    static constexpr const char* kCameraTitle = "现在就拍一张";
    static constexpr const char* kCancelTitle = "取消";
    static constexpr const char* kNoCameraText = "模拟器中无法打开照相机,请在真机中使用";
    static constexpr double kThumbnailSide = 90;

    struct Options {
        bool titledNoCameraAlert = false;   // "提示" / text / "确认"; else no title
        const char* cancelBackground = "";  // picture behind the picker's cancel items ("" none)
    };
    using Picked = std::function<void(const std::string& base64)>;

    static std::shared_ptr<MessengerPicturePicker> create(std::weak_ptr<BaseViewController> host, Options options,
                                                          Picked picked);

    // Shows the action sheet.
    void choose();
    // The Base64 text of a picked picture's thumbnail ("" when it has no pixels).
    static std::string encodedThumbnail(const std::shared_ptr<pf::Image>& image);

    // pf::ImagePickerControllerDelegate
    void didFinishPickingMediaWithInfo(pf::ImagePickerController& picker, const pf::PickedMedia& media) override;
    void imagePickerControllerDidCancel(pf::ImagePickerController& picker) override;
    // pf::NavigationControllerDelegate: restyles each of the picker's screens as it is shown.
    void willShowViewController(pf::NavigationController& nav, pf::ViewController& vc, bool animated) override;

private:
    MessengerPicturePicker(std::weak_ptr<BaseViewController> host, Options options, Picked picked);
    void open(pf::ImagePickerSourceType source);

    std::weak_ptr<BaseViewController> host_;
    Options options_;
    Picked picked_;
};
