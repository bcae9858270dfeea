#pragma once
// HotProductionCell: the handpicked page's hot-sale block. A tab strip "酒店" / "机票" over a
// horizontally paged collection: the hotels on the first page, the flights on the second, each
// product a row W × 110 (picture, title, the market price struck through, the selling price and
// the discount). A tab scrolls to its page; scrolling moves the tab marker. A tap sends the
// product to the delegate (hotelDateModel for a hotel, ticketDateModel for a flight). The row's
// height comes from rowHightWithDataModel, which also sizes the collection. Made with
// hotProductionCell().
#include <memory>
#include <string>

#include "platform/lists/CollectionView.h"
#include "platform/lists/CollectionViewCell.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/lists/TableViewCell.h"
#include "widgets/CSSegmentedView.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf
class ComProductModel;
class ITGCenterLineLabel;
class SaleModel;

class HotProductionCellDelegate {
public:
    virtual ~HotProductionCellDelegate() = default;
    virtual void hotelDateModel(const std::shared_ptr<ComProductModel>& model) {}
    virtual void ticketDateModel(const std::shared_ptr<ComProductModel>& model) {}
};

// One hot-sale product.
class HotCollectionCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kIdentifier = "hotCollectionCell";
    static constexpr const char* kPlaceholder = "default_img_loading";
    static constexpr double kHeight = 110;

    HotCollectionCell();
    void setProduct(const ComProductModel& product);

    // "￥%@" of a price, "￥0" without one.
    static std::string priceText(const std::string& price);
    // "%.1f折" of selling / market × 10, each price by its float value (Amounts::realValue), "0折"
    // when the market price's value is 0.
    static std::string discountText(const ComProductModel& product);

    void layoutSubviews() override;
    std::string typeName() const override { return "HotCollectionCell"; }

private:
    std::shared_ptr<pf::ImageView> imageView_;
    std::shared_ptr<pf::Label> titleLabel_;
    std::shared_ptr<ITGCenterLineLabel> originalPriceLabel_;
    std::shared_ptr<pf::Label> priceLabel_;
    std::shared_ptr<pf::Label> sumOfPeopleLabel_;
};

class HotProductionCell : public pf::TableViewCell,
                          public pf::CollectionViewDataSource,
                          public pf::CollectionViewDelegateFlowLayout,
                          public CSSegmentedViewDelegate {
public:
    static constexpr const char* kHotelTab = "酒店";
    static constexpr const char* kFlightTab = "机票";
    static constexpr double kTabHeight = 40;
    // Product types of rowHightWithDataModel.
    enum ProductionType : unsigned { kTours = 0, kHotels = 1, kTickets = 2 };

    static std::shared_ptr<HotProductionCell> hotProductionCell();
    HotProductionCell();

    void setSaleModel(std::shared_ptr<SaleModel> saleModel);
    const std::shared_ptr<SaleModel>& saleModel() const { return saleModel_; }
    void setDelegate(std::weak_ptr<HotProductionCellDelegate> delegate) { delegate_ = std::move(delegate); }

    // The row height for the products of `type` (1 hotels, 2 flights, any other tours): their
    // count × 110 for the collection, which this sets, and 50 for the tabs and the margin.
    double rowHightWithDataModel(const SaleModel* saleModel, unsigned type);
    static double rowHeightForCount(size_t count) { return double(count) * HotCollectionCell::kHeight + kTabHeight + 10; }

    double collectionHeight() const { return collectionHeight_; }

    // Collection.
    long numberOfSectionsInCollectionView(pf::CollectionView& collectionView) override { return 2; }
    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    pf::EdgeInsets insetForSectionAtIndex(pf::CollectionView& collectionView, pf::CollectionViewFlowLayout& layout,
                                          long section) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;
    void scrollViewDidScroll(pf::ScrollView& scrollView) override;
    // The tabs.
    void segmentView(CSSegmentedView& segmentedView, long index) override;

    void layoutSubviews() override;
    std::string typeName() const override { return "HotProductionCell"; }

private:
    const std::vector<std::shared_ptr<ComProductModel>>& productsOfSection(long section) const;

    std::shared_ptr<pf::CollectionView> collection_;
    std::shared_ptr<CSSegmentedView> segmented_;
    std::shared_ptr<SaleModel> saleModel_;
    std::weak_ptr<HotProductionCellDelegate> delegate_;
    double collectionHeight_ = 0;
};
