#include "community/companions/AddPhotoCell.h"

#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "widgets/PhotoImageCell.h"

std::shared_ptr<AddPhotoCell> AddPhotoCell::create() {
    auto cell = std::make_shared<AddPhotoCell>();
    cell->collectionview_->setDataSource(cell);
    cell->collectionview_->setDelegate(cell);
    return cell;
}

AddPhotoCell::AddPhotoCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    const double side = (pf::Screen::main().bounds().width() - 50) / 4;
    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    layout->itemSize = {side, side + 10};
    layout->minimumInteritemSpacing = 0;
    layout->minimumLineSpacing = 0;
    collectionview_ = std::make_shared<pf::CollectionView>(pf::Rect{}, layout);
    collectionview_->backgroundColor = pf::Color::white();
    PhotoImageCell::registerIn(*collectionview_);
    contentView()->addSubview(collectionview_);
}

void AddPhotoCell::setCollectionViewDataSource(const std::vector<std::shared_ptr<pf::Image>>& photos) {
    dataArray_ = photos;
    collectionview_->reloadData();
}

long AddPhotoCell::numberOfItemsInSection(pf::CollectionView&, long) {
    const size_t n = dataArray_.size();
    return long(n < kMostPhotos ? n + 1 : n);
}

std::shared_ptr<pf::CollectionViewCell> AddPhotoCell::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                             const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PhotoImageCell>(
        collectionView.dequeueReusableCell(PhotoImageCell::kReuseIdentifier, indexPath));
    cell->medal_button()->hidden = true;
    const size_t i = size_t(indexPath.item());
    if (i < dataArray_.size()) {
        cell->photo_image()->setImage(dataArray_[i]);
        cell->accessibilityIdentifier = pf::format("约伴照片%zu", i + 1);
    } else {
        cell->photo_image()->setImage(pf::Image::named("tianjia.png"));
        cell->accessibilityIdentifier = "添加照片";
    }
    return cell;
}

void AddPhotoCell::didSelectItemAtIndexPath(pf::CollectionView&, const pf::IndexPath& indexPath) {
    if (selectCollectionItemIndexBack) selectCollectionItemIndexBack(indexPath.item());
}

void AddPhotoCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    collectionview_->setFrame({10, 5, b.width() - 20, b.height() - 5});
}
