#include "community/trends/TrendsDetailLikeCell.h"

#include "core/DisplayHelpers.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/lists/TableView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/MateImagesCell.h"

std::shared_ptr<TrendsDetailLikeCell> TrendsDetailLikeCell::trendsDetailLikeCellWithTableView(pf::TableView& tableView) {
    if (auto cell = std::dynamic_pointer_cast<TrendsDetailLikeCell>(tableView.dequeueReusableCell(kReuseIdentifier))) {
        return cell;
    }
    return create();
}

std::shared_ptr<TrendsDetailLikeCell> TrendsDetailLikeCell::create() {
    auto cell = std::make_shared<TrendsDetailLikeCell>();
    cell->myCollectionView_->setDataSource(cell);
    cell->myCollectionView_->setDelegate(cell);
    return cell;
}

TrendsDetailLikeCell::TrendsDetailLikeCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    const double w = DisplayHelpers::screenWidth();
    const double iw = w / 320 * 34;
    const pf::Font font = pf::Font::system(14 + DisplayHelpers::fontStepForScreen());
    likeLabel_ = std::make_shared<pf::Label>();
    likeLabel_->setText("喜欢");
    likeLabel_->setFont(font);
    likeLabel_->setTextColor(pf::Color::white(102.0 / 255));
    likeLabelSize_ = pf::TextMetrics::current().measure("喜欢", font, w - 20);
    contentView()->addSubview(likeLabel_);
    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    layout->itemSize = {iw, iw};
    layout->minimumLineSpacing = 10;
    layout->minimumInteritemSpacing = 10;
    myCollectionView_ = std::make_shared<pf::CollectionView>(pf::Rect{}, layout);
    myCollectionView_->backgroundColor = pf::Color::clear();
    MateImagesCell::registerIn(*myCollectionView_);
    contentView()->addSubview(myCollectionView_);
    lineView_ = std::make_shared<pf::View>();
    lineView_->backgroundColor = pf::Color::white(239.0 / 255);
    contentView()->addSubview(lineView_);
}

void TrendsDetailLikeCell::setLcList(const pf::Value& likers) {
    lcList_ = likers;
    myCollectionView_->reloadData();
    setNeedsLayout();
}

long TrendsDetailLikeCell::numberOfItemsInSection(pf::CollectionView&, long) { return long(lcList_.size()); }

std::shared_ptr<pf::CollectionViewCell> TrendsDetailLikeCell::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                                   const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<MateImagesCell>(
        collectionView.dequeueReusableCell(MateImagesCell::kReuseIdentifier, indexPath));
    const double iw = DisplayHelpers::screenWidth() / 320 * 34;
    pf::ImageLoader::shared().setImage(cell->mate_collection_image(),
                                       lcList_[size_t(indexPath.item())]["headportrait"].toString(), "set_news");
    cell->mate_collection_image()->layer().cornerRadius = iw / 2;
    cell->mate_collection_image()->clipsToBounds = true;
    cell->number_label()->hidden = true;
    return cell;
}

void TrendsDetailLikeCell::didSelectItemAtIndexPath(pf::CollectionView&, const pf::IndexPath& indexPath) {
    if (collectionSelected) collectionSelected(lcList_[size_t(indexPath.item())]);
}

void TrendsDetailLikeCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = DisplayHelpers::screenWidth();
    const long n = long(lcList_.size());
    const long lines = (n - 1) / 10 + 1;
    likeLabel_->setFrame({10, 10, likeLabelSize_.width, likeLabelSize_.height});
    myCollectionView_->setFrame({10, likeLabel_->frame().maxY() + 10, w - 10, double(lines) * (w / 320 * 40)});
    lineView_->setFrame({0, myCollectionView_->frame().maxY() + 10, w, 10});
}
