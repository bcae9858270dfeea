#include "community/ComposerPhotos.h"

#include "platform/controllers/ActionSheet.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"

namespace ComposerPhotos {

void showPhotoSheet(const std::shared_ptr<pf::View>& in, bool adding, std::function<void(long choice)> chosen) {
    auto sheet = adding ? pf::ActionSheet::create("", {}, "取消", "", {"从相册里选择照片", "现在就拍一张"})
                        : pf::ActionSheet::create("", {}, "取消", "", {"重新选择", "删除"});
    sheet->onClick = [chosen = std::move(chosen)](pf::ActionSheet& s, long index) {
        if (index == s.cancelButtonIndex || !chosen) return;
        const long choice = index - s.firstOtherButtonIndex();
        if (choice == 0 || choice == 1) chosen(choice);
    };
    sheet->showInView(in);
}

void presentImagePicker(pf::ViewController& vc, pf::ImagePickerSourceType source,
                        const std::shared_ptr<pf::ImagePickerControllerDelegate>& delegate,
                        const std::shared_ptr<pf::NavigationControllerDelegate>& navigation) {
    auto picker = std::make_shared<pf::ImagePickerController>();
    picker->sourceType = source;
    picker->allowsEditing = false;
    picker->pickerDelegate = delegate;
    if (navigation) picker->delegate = navigation;
    picker->navigationBar()->tintColor = pf::Color::rgb255(240, 60, 70);
    vc.presentViewController(picker, true);
}

}  // namespace ComposerPhotos
