#include "platform/controllers/PhotoAlbumScreen.h"

#include <algorithm>

#include "platform/controllers/PhotoLibrary.h"
#include "platform/ui/Button.h"

namespace pf {
namespace {

constexpr double kThumbSide = 78;
constexpr double kThumbGap = 2;
constexpr double kBarBottom = 64;

}  // namespace

void PhotoAlbumScreen::viewDidLoad() {
    ViewController::viewDidLoad();
    auto content = view();
    content->backgroundColor = Color::white();
    const auto& photos = PhotoLibrary::shared().savedPhotos();
    const int columns = std::max(1, int(content->bounds().width() / (kThumbSide + kThumbGap)));
    std::weak_ptr<PhotoAlbumScreen> weak = std::static_pointer_cast<PhotoAlbumScreen>(shared_from_this());
    for (size_t i = 0; i < photos.size(); ++i) {
        const double x = kThumbGap + double(i % size_t(columns)) * (kThumbSide + kThumbGap);
        const double y = kBarBottom + kThumbGap + double(i / size_t(columns)) * (kThumbSide + kThumbGap);
        auto thumb = std::make_shared<Button>(Rect(x, y, kThumbSide, kThumbSide));
        thumb->setBackgroundImage(photos[i].image, ControlState::Normal);
        thumb->setTitleColor(Color::white(), ControlState::Normal);
        thumb->accessibilityIdentifier = "photo" + std::to_string(i + 1);
        thumb->addAction(
            [weak, i](Control&) {
                if (auto self = weak.lock(); self && self->onPick) self->onPick(i);
            },
            ControlEvents::TouchUpInside);
        content->addSubview(thumb);
        tiles_.push_back(thumb);
    }
}

void PhotoAlbumScreen::setMarked(const std::vector<size_t>& indexes) {
    for (size_t i = 0; i < tiles_.size(); ++i) {
        const bool marked = std::find(indexes.begin(), indexes.end(), i) != indexes.end();
        tiles_[i]->setTitle(marked ? kTick : "", ControlState::Normal);
    }
}

}  // namespace pf
