#include "home/HotProductionCell.h"

#include "core/Amounts.h"
#include "core/SelectionModel.h"
#include "core/SharedSelf.h"
#include "core/DisplayHelpers.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/ITGCenterLineLabel.h"

namespace {

const std::vector<std::shared_ptr<ComProductModel>> kNoProducts;

std::shared_ptr<pf::Label> hotLabel(double size, const pf::Color& color) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(pf::Font::system(size));
    label->setTextColor(color);
    return label;
}

}  // namespace

// ---- One product

HotCollectionCell::HotCollectionCell() : pf::CollectionViewCell(pf::Rect(0, 0, 320, kHeight)) {
    backgroundColor = pf::Color::white();
    imageView_ = std::make_shared<pf::ImageView>();
    imageView_->layer().cornerRadius = 10;
    imageView_->layer().masksToBounds = true;
    imageView_->clipsToBounds = true;
    imageView_->contentMode = pf::ContentMode::ScaleAspectFill;
    titleLabel_ = hotLabel(15, pf::Color::rgb255(51, 51, 51));
    titleLabel_->numberOfLines = 2;
    originalPriceLabel_ = std::make_shared<ITGCenterLineLabel>();
    originalPriceLabel_->setFont(pf::Font::system(12));
    originalPriceLabel_->setTextColor(pf::Color::rgb255(153, 153, 153));
    priceLabel_ = hotLabel(16, pf::Color::rgb255(255, 0, 79));
    sumOfPeopleLabel_ = hotLabel(12, pf::Color::rgb255(66, 193, 234));
    sumOfPeopleLabel_->setTextAlignment(pf::TextAlignment::Right);
    for (const auto& v : std::initializer_list<std::shared_ptr<pf::View>>{imageView_, titleLabel_, originalPriceLabel_,
                                                                          priceLabel_, sumOfPeopleLabel_}) {
        contentView()->addSubview(v);
    }
}

void HotCollectionCell::layoutSubviews() {
    pf::CollectionViewCell::layoutSubviews();
    const double w = bounds().width();
    const double picture = kHeight - 20;
    imageView_->setFrame({10, 10, picture * 1.4, picture});
    const double x = imageView_->frame().maxX() + 10, textWidth = w - x - 10;
    titleLabel_->setFrame({x, 10, textWidth, 40});
    priceLabel_->setFrame({x, kHeight - 40, textWidth / 2, 20});
    originalPriceLabel_->setFrame({x, kHeight - 20, textWidth / 2, 14});
    sumOfPeopleLabel_->setFrame({x + textWidth / 2, kHeight - 40, textWidth / 2, 20});
}

std::string HotCollectionCell::priceText(const std::string& price) { return "￥" + (price.empty() ? "0" : price); }

std::string HotCollectionCell::discountText(const ComProductModel& product) {
    // Both prices by their float value (" 200" 200, "200元" 200, "0x10" 0).
    const double market = Amounts::realValue(product.marketPrice);
    if (market == 0) return "0折";
    const double selling = Amounts::realValue(product.sellingPrice);
    return pf::format("%.1f折", selling / market * 10);
}

void HotCollectionCell::setProduct(const ComProductModel& product) {
    pf::ImageLoader::shared().setImage(imageView_, product.pic, kPlaceholder);
    titleLabel_->setText(product.title);
    originalPriceLabel_->setText(priceText(product.marketPrice));
    priceLabel_->setText(priceText(product.sellingPrice));
    sumOfPeopleLabel_->setText(discountText(product));
}

// ---- The block

std::shared_ptr<HotProductionCell> HotProductionCell::hotProductionCell() {
    auto cell = std::make_shared<HotProductionCell>();
    auto self = sharedSelf(cell.get());
    cell->collection_->setDataSource(self);
    cell->collection_->setDelegate(self);
    cell->segmented_->setDelegate(self);
    return cell;
}

HotProductionCell::HotProductionCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, "HotProductionCell") {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    const double W = DisplayHelpers::screenWidth();
    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    layout->scrollDirection = pf::CollectionViewScrollDirection::Horizontal;
    layout->itemSize = {W, HotCollectionCell::kHeight};
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    collection_ = std::make_shared<pf::CollectionView>(pf::Rect(0, kTabHeight, W, 0), layout);
    collection_->backgroundColor = pf::Color::white();
    collection_->pagingEnabled = true;
    collection_->showsHorizontalScrollIndicator = false;
    collection_->setContentSize({3 * W, 360});
    collection_->registerClass<HotCollectionCell>(HotCollectionCell::kIdentifier);
    contentView()->addSubview(collection_);
    segmented_ = CSSegmentedView::create({0, 0, W, kTabHeight}, 2, {kHotelTab, kFlightTab});
    addSubview(segmented_);
}

void HotProductionCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    collection_->setFrame({0, kTabHeight, contentView()->bounds().width(), collectionHeight_});
    bringSubviewToFront(segmented_);
}

void HotProductionCell::setSaleModel(std::shared_ptr<SaleModel> saleModel) {
    saleModel_ = std::move(saleModel);
    collection_->reloadData();
}

double HotProductionCell::rowHightWithDataModel(const SaleModel* saleModel, unsigned type) {
    size_t count = 0;
    if (saleModel) {
        count = type == kHotels ? saleModel->hotels.size() : type == kTickets ? saleModel->tickets.size()
                                                                               : saleModel->tours.size();
    }
    collectionHeight_ = double(count) * HotCollectionCell::kHeight;
    setNeedsLayout();
    return rowHeightForCount(count);
}

const std::vector<std::shared_ptr<ComProductModel>>& HotProductionCell::productsOfSection(long section) const {
    if (!saleModel_) return kNoProducts;
    return section == 0 ? saleModel_->hotels : saleModel_->tickets;
}

long HotProductionCell::numberOfItemsInSection(pf::CollectionView&, long section) {
    return long(productsOfSection(section).size());
}

std::shared_ptr<pf::CollectionViewCell> HotProductionCell::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                                  const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<HotCollectionCell>(
        collectionView.dequeueReusableCell(HotCollectionCell::kIdentifier, indexPath));
    const auto& product = productsOfSection(indexPath.section)[size_t(indexPath.row)];
    if (product) cell->setProduct(*product);
    return cell;
}

// The hotels keep the first page and the flights the second, also when there are no hotels.
pf::EdgeInsets HotProductionCell::insetForSectionAtIndex(pf::CollectionView& collectionView,
                                                         pf::CollectionViewFlowLayout&, long section) {
    if (section == 0 && productsOfSection(0).empty()) return {0, collectionView.bounds().width(), 0, 0};
    return {};
}

void HotProductionCell::didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) {
    collectionView.deselectItem(indexPath, false);
    const auto& products = productsOfSection(indexPath.section);
    auto delegate = delegate_.lock();
    if (!delegate || size_t(indexPath.row) >= products.size()) return;
    if (indexPath.section == 0) {
        delegate->hotelDateModel(products[size_t(indexPath.row)]);
    } else {
        delegate->ticketDateModel(products[size_t(indexPath.row)]);
    }
}

void HotProductionCell::segmentView(CSSegmentedView&, long index) {
    const double W = collection_->bounds().width();
    if (index == 0) collection_->setContentOffset({0, 0});
    if (index == 1) collection_->setContentOffset({W, 0});
}

void HotProductionCell::scrollViewDidScroll(pf::ScrollView& scrollView) {
    const double W = scrollView.bounds().width(), x = scrollView.contentOffset().x;
    if (W <= 0) return;
    if (x < W) {
        segmented_->tipLabelChange(0);
    } else if (x < 2 * W) {
        segmented_->tipLabelChange(1);
    } else if (x < 3 * W) {
        segmented_->tipLabelChange(2);
    }
}
