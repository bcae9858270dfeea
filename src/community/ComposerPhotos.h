#pragma once
// What the community's composers share around their photo strips: the sheet a tap on the strip
// opens and the platform image picker they present.
#include <functional>
#include <memory>

#include "platform/controllers/ImagePickerController.h"

namespace pf {
class NavigationControllerDelegate;
class View;
class ViewController;
}  // namespace pf

namespace ComposerPhotos {

// The sheet of a photo strip, with "取消": for the add cell "从相册里选择照片" and "现在就拍一张",
// for a photo "重新选择" and "删除". `chosen` gets 0 for the first of the two, 1 for the second;
// "取消" tells nothing.
void showPhotoSheet(const std::shared_ptr<pf::View>& in, bool adding, std::function<void(long choice)> chosen);

// Presents the platform image picker from `vc` on `source`, without editing, its bar tinted
// (240, 60, 70); `navigation` (may be empty) restyles the picker's bar items as they show.
void presentImagePicker(pf::ViewController& vc, pf::ImagePickerSourceType source,
                        const std::shared_ptr<pf::ImagePickerControllerDelegate>& delegate,
                        const std::shared_ptr<pf::NavigationControllerDelegate>& navigation = nullptr);

}  // namespace ComposerPhotos
