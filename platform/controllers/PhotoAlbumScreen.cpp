#include "platform/controllers/PhotoAlbumScreen.h"

#include <algorithm>

#include "platform/controllers/PhotoLibrary.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/ScrollView.h"
#include "platform/ui/Button.h"

namespace pf {

namespace {

constexpr int kColumns = 4;
constexpr double kGap = 2;

}  // namespace

void PhotoAlbumScreen::viewDidLoad() {
    edgesForExtendedLayout = RectEdge::None;
    view()->backgroundColor = Color::white();
    grid_ = std::make_shared<ScrollView>(view()->bounds());
    view()->addSubview(grid_);
    const auto& assets = PhotoLibrary::shared().assets();
    std::weak_ptr<PhotoAlbumScreen> weak = std::static_pointer_cast<PhotoAlbumScreen>(shared_from_this());
    for (size_t i = 0; i < assets.size(); ++i) {
        auto tile = Button::create();
        tile->setBackgroundImage(assets[i].image, ControlState::Normal);
        tile->accessibilityIdentifier = format("%s%zu", kTileName, i + 1);
        tile->setTitleColor(Color::white(), ControlState::Normal);
        tile->addAction(
            [weak, i](Control&) {
                if (auto self = weak.lock(); self && self->onPick) self->onPick(i);
            },
            ControlEvents::TouchUpInside);
        grid_->addSubview(tile);
        tiles_.push_back(tile);
    }
}

void PhotoAlbumScreen::setMarked(const std::vector<size_t>& indexes) {
    for (size_t i = 0; i < tiles_.size(); ++i) {
        const bool marked = std::find(indexes.begin(), indexes.end(), i) != indexes.end();
        tiles_[i]->setTitle(marked ? kTick : "", ControlState::Normal);
    }
}

void PhotoAlbumScreen::viewDidLayoutSubviews() {
    const Rect b = view()->bounds();
    grid_->setFrame(b);
    const double side = (b.width() - kGap * (kColumns + 1)) / kColumns;
    for (size_t i = 0; i < tiles_.size(); ++i) {
        const double x = kGap + double(i % kColumns) * (side + kGap);
        const double y = kGap + double(i / kColumns) * (side + kGap);
        tiles_[i]->setFrame({x, y, side, side});
    }
    const size_t rows = (tiles_.size() + kColumns - 1) / kColumns;
    grid_->setContentSize({b.width(), kGap + double(rows) * (side + kGap)});
}

}  // namespace pf
