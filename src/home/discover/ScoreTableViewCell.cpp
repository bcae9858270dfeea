#include "home/discover/ScoreTableViewCell.h"

#include "core/ComProductModel.h"
#include "home/ChannelLayout.h"
#include "home/DiscoverChannelCollectionCell.h"
#include "platform/lists/CollectionView.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/vendor/ImageLoader.h"

std::shared_ptr<ScoreTableViewCell> ScoreTableViewCell::scoreTableViewCellToTableView(pf::TableView& tableView,
                                                                                      const std::string& identifier) {
    tableView.registerClass(identifier, [identifier] { return wired(std::make_shared<ScoreTableViewCell>(identifier)); });
    auto row = std::static_pointer_cast<ScoreTableViewCell>(tableView.dequeueReusableCell(identifier));
    row->selectionStyle = pf::TableViewCellSelectionStyle::None;
    return row;
}

pf::Size ScoreTableViewCell::itemSize() { return ChannelLayout::tilePictureSize(); }

ScoreTableViewCell::ScoreTableViewCell(const std::string& identifier) : ChannelRowCell(identifier, itemSize()) {
    collection_->registerClass<ScoreCollectionCell>(ScoreCollectionCell::kIdentifier);
}

void ScoreTableViewCell::setArr(std::vector<std::string> names) {
    names_ = std::move(names);
    collection_->reloadData();
}

void ScoreTableViewCell::setArr(std::vector<std::shared_ptr<ComProductModel>> products) {
    products_ = std::move(products);
    collection_->reloadData();
}

long ScoreTableViewCell::numberOfItemsInSection(pf::CollectionView&, long) {
    return long(isCom_ ? products_.size() : names_.size());
}

std::shared_ptr<pf::CollectionViewCell> ScoreTableViewCell::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                                   const pf::IndexPath& indexPath) {
    auto item = std::static_pointer_cast<ScoreCollectionCell>(
        collectionView.dequeueReusableCell(ScoreCollectionCell::kIdentifier, indexPath));
    const size_t i = size_t(indexPath.row);
    if (isCom_) {
        const auto& product = products_[i];
        pf::ImageLoader::shared().setImage(item->imageView(), product ? product->pic : std::string(), kPlaceholder);
    } else {
        item->imageView()->setImage(pf::Image::named(names_[i]));
    }
    return item;
}

void ScoreTableViewCell::didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) {
    collectionView.deselectItem(indexPath, false);
    if (callBackBlock_) callBackBlock_(indexPath.row);
}
