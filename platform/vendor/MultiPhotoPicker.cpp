#include "platform/vendor/MultiPhotoPicker.h"

#include <algorithm>

#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/PhotoAlbumScreen.h"

namespace pf {

std::shared_ptr<MultiPhotoPicker> MultiPhotoPicker::create(long maximum, Completion completion) {
    auto picker = std::make_shared<MultiPhotoPicker>(maximum, std::move(completion));
    picker->setUp();
    return picker;
}

MultiPhotoPicker::MultiPhotoPicker(long maximum, Completion completion)
    : maximum_(maximum < 0 ? 0 : maximum), completion_(std::move(completion)) {}

void MultiPhotoPicker::setUp() {
    std::weak_ptr<MultiPhotoPicker> weak = std::static_pointer_cast<MultiPhotoPicker>(shared_from_this());
    album_ = std::make_shared<PhotoAlbumScreen>();
    album_->setTitle(kTitle);
    album_->onPick = [weak](size_t index) {
        if (auto self = weak.lock()) self->toggle(index);
    };
    album_->navigationItem()->setLeftBarButtonItem(BarButtonItem::withTitle(kCancelTitle, [weak](BarButtonItem&) {
        if (auto self = weak.lock()) self->dismissViewController(true);
    }));
    album_->navigationItem()->setRightBarButtonItem(BarButtonItem::withTitle(kDoneTitle, [weak](BarButtonItem&) {
        if (auto self = weak.lock()) self->done();
    }));
    setViewControllers({album_});
}

void MultiPhotoPicker::toggle(size_t index) {
    auto it = std::find(marked_.begin(), marked_.end(), index);
    if (it != marked_.end()) {
        marked_.erase(it);
    } else if (long(marked_.size()) < maximum_) {
        marked_.push_back(index);
    }
    album_->setMarked(marked_);
}

void MultiPhotoPicker::done() {
    std::vector<LibraryPhoto> chosen;
    const auto& photos = PhotoLibrary::shared().savedPhotos();
    for (size_t index : marked_) {
        if (index < photos.size()) chosen.push_back(photos[index]);
    }
    auto keep = shared_from_this();
    dismissViewController(true);
    if (completion_) completion_(chosen);
}

}  // namespace pf
