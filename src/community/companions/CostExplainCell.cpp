#include "community/companions/CostExplainCell.h"

#include "community/companions/DemandCollectionCell.h"
#include "platform/controllers/Screen.h"
#include "platform/lists/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

std::shared_ptr<CostExplainCell> CostExplainCell::create() {
    auto cell = std::make_shared<CostExplainCell>();
    cell->collectionView_->setDataSource(cell);
    cell->collectionView_->setDelegate(cell);
    return cell;
}

CostExplainCell::CostExplainCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    const pf::Color grey = pf::Color::rgb255(243, 243, 243);
    contentView()->backgroundColor = grey;
    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    layout->minimumInteritemSpacing = 10;
    collectionView_ = std::make_shared<pf::CollectionView>(pf::Rect{}, layout);
    collectionView_->backgroundColor = grey;
    DemandCollectionCell::registerIn(*collectionView_);
    contentView()->addSubview(collectionView_);
}

void CostExplainCell::setCollectionViewDataSource(const std::vector<std::string>& options) {
    dataArray_ = options;
    collectionView_->reloadData();
}

void CostExplainCell::setNumberWith(long index) {
    selectNumber_ = index == selectNumber_ ? kNone : index;
    collectionView_->reloadData();
}

long CostExplainCell::numberOfItemsInSection(pf::CollectionView&, long) { return long(dataArray_.size()); }

std::shared_ptr<pf::CollectionViewCell> CostExplainCell::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                                const pf::IndexPath& indexPath) {
    auto chip = std::static_pointer_cast<DemandCollectionCell>(
        collectionView.dequeueReusableCell(DemandCollectionCell::kReuseIdentifier, indexPath));
    chip->demand_label()->setText(dataArray_[size_t(indexPath.item())]);
    chip->setCollectionCellState(indexPath.item() == selectNumber_);
    return chip;
}

void CostExplainCell::didSelectItemAtIndexPath(pf::CollectionView&, const pf::IndexPath& indexPath) {
    if (selectCollectionItemIndexBack) selectCollectionItemIndexBack(indexPath.item());
    setNumberWith(indexPath.item());
}

pf::Size CostExplainCell::sizeForItemAtIndexPath(pf::CollectionView&, pf::CollectionViewFlowLayout&,
                                                 const pf::IndexPath& indexPath) {
    const double w = pf::Screen::main().bounds().width();
    const double text = pf::TextMetrics::current()
                            .measure(dataArray_[size_t(indexPath.item())], pf::Font::system(14), w - 20)
                            .width;
    return {text + 40, w / 320 * 40};
}

void CostExplainCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    collectionView_->setFrame({10, 5, b.width() - 20, b.height() - 5});
}
