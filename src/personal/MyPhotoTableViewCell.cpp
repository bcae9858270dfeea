#include "personal/MyPhotoTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "core/ImageCommon.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"

namespace {

double wallItemSide(double w) { return (w - 40) / 4; }

bool isAddTile(const pf::Value& item) { return item.isString() && item.asString() == MyPhotoTableViewCell::kAddTile; }

}  // namespace

std::shared_ptr<MyPhotoTableViewCell> MyPhotoTableViewCell::create() {
    auto cell = std::make_shared<MyPhotoTableViewCell>();
    cell->collectionview_->setDataSource(cell);
    cell->collectionview_->setDelegate(cell);
    cell->edit_button_->addTarget(cell, &MyPhotoTableViewCell::cancleBtn, pf::ControlEvents::TouchUpInside);
    return cell;
}

double MyPhotoTableViewCell::stripHeight(double w) { return wallItemSide(w) + 10; }

MyPhotoTableViewCell::MyPhotoTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier), dataArray_(pf::Value::makeArray()) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    accessibilityIdentifier = "照片墙";
    myphoto_label_ = std::make_shared<pf::Label>();
    myphoto_label_->setFont(pf::Font::system(16 + DisplayHelpers::screenFontStep()));
    myphoto_label_->setTextColor(pf::Color::rgb255(51, 51, 51));
    contentView()->addSubview(myphoto_label_);
    edit_button_ = pf::Button::create();
    edit_button_->setTitle(kEditTitle, pf::ControlState::Normal);
    edit_button_->setTitleColor(pf::Color::rgb255(83, 83, 83), pf::ControlState::Normal);
    edit_button_->titleLabel()->setFont(pf::Font::system(14 + DisplayHelpers::screenFontStep()));
    contentView()->addSubview(edit_button_);
    const double side = wallItemSide(pf::Screen::main().bounds().width());
    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    layout->itemSize = {side, side + 10};
    layout->scrollDirection = pf::CollectionViewScrollDirection::Horizontal;
    layout->minimumInteritemSpacing = 0;
    layout->minimumLineSpacing = 5;
    collectionview_ = std::make_shared<pf::CollectionView>(pf::Rect{}, layout);
    collectionview_->backgroundColor = pf::Color::white();
    PhotoImageCell::registerIn(*collectionview_);
    contentView()->addSubview(collectionview_);
}

void MyPhotoTableViewCell::setTitle(const std::string& title, bool editable) {
    myphoto_label_->setText(title);
    edit_button_->hidden = !editable;
}

void MyPhotoTableViewCell::setIsShow(bool isShow) {
    isShow_ = isShow;
    dataArray_ = pf::Value::makeArray();
    if (isShow) {
        dataArray_.push(kAddTile);
        collectionview_->reloadData();
    }
}

void MyPhotoTableViewCell::setDataArray(const pf::Value& entries) {
    if (!dataArray_.isArray()) dataArray_ = pf::Value::makeArray();
    for (const auto& entry : entries.arr()) dataArray_.push(entry);
    collectionview_->reloadData();
}

bool MyPhotoTableViewCell::addTileInFront() const { return !dataArray_.arr().empty() && isAddTile(dataArray_.arr().front()); }

long MyPhotoTableViewCell::numberOfItemsInSection(pf::CollectionView&, long) { return long(dataArray_.size()); }

std::shared_ptr<pf::CollectionViewCell> MyPhotoTableViewCell::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                                    const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<PhotoImageCell>(
        collectionView.dequeueReusableCell(PhotoImageCell::kReuseIdentifier, indexPath));
    const long item = indexPath.item();
    const pf::Value& entry = dataArray_.arr()[size_t(item)];
    if (isAddTile(entry)) {
        pf::ImageLoader::shared().cancel(cell->photo_image());
        cell->photo_image()->setImage(pf::Image::named(kAddTile));
        cell->medal_button()->hidden = true;
        cell->accessibilityIdentifier = "添加照片";
    } else {
        pf::ImageLoader::shared().setImage(cell->photo_image(), entry["photoUrl"].toString(),
                                           ImageCommon::imageWithColor(pf::Color::hex(0xe5e5e5)));
        cell->medal_button()->hidden = !isShow_;
        cell->medal_button()->tag = item;
        cell->medal_button()->accessibilityLabel = pf::format("删除照片%ld", isShow_ ? item : item + 1);
        cell->accessibilityIdentifier = pf::format("照片%ld", isShow_ && addTileInFront() ? item : item + 1);
    }
    cell->setDelegate(std::static_pointer_cast<MyPhotoTableViewCell>(shared_from_this()));
    return cell;
}

void MyPhotoTableViewCell::didSelectItemAtIndexPath(pf::CollectionView&, const pf::IndexPath& indexPath) {
    if (!isShow_) {
        if (selectCollectionItemIndexBack) selectCollectionItemIndexBack(collectionview_, indexPath, dataArray_, false);
        return;
    }
    if (indexPath.item() != 0) return;
    if (!dataArray_.arr().empty()) dataArray_.arr().erase(dataArray_.arr().begin());
    if (selectCollectionItemIndexBack) selectCollectionItemIndexBack(collectionview_, indexPath, dataArray_, true);
}

void MyPhotoTableViewCell::cancleBtn() {
    if (addTileInFront()) {
        if (dataArray_.size() > 1) {
            dataArray_.arr().erase(dataArray_.arr().begin());
            isShow_ = false;
        }
    } else {
        dataArray_.arr().insert(dataArray_.arr().begin(), pf::Value(kAddTile));
        isShow_ = true;
    }
    collectionview_->reloadData();
}

void MyPhotoTableViewCell::dealCancleImageIndex(long index) {
    if (!isShow_ || index < 0 || index >= long(dataArray_.size()) || !deleteItemIndexBack) return;
    deleteItemIndexBack(index - 1);
    dataArray_.arr().erase(dataArray_.arr().begin() + index);
    collectionview_->reloadData();
}

void MyPhotoTableViewCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const double w = bounds().width();
    const double titleHeight = 30;
    myphoto_label_->setFrame({15, 10, w / 2, titleHeight});
    edit_button_->setFrame({w - 65, 10, 50, titleHeight});
    collectionview_->setFrame({15, 10 + titleHeight + 5, w - 30, stripHeight(w)});
}
