#pragma once
// WeeklyCompetitiveProducts: the discover pages' row of weekly products, a horizontal collection
// of products, each a picture (corner radius 10, over "amusement_banner" until the product's
// `pic` arrives) above its name; the name label is as high as the name needs in the 15-point
// system font within 200 points. A tap calls the owner's block with the tapped index. Made with
// weeklyCompetitiveProducts().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "home/ChannelRowCell.h"
#include "platform/lists/CollectionViewCell.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf
class ComProductModel;

class WeeklyCompetitiveProductsCollectionCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kIdentifier = "weeklyItem";
    static constexpr const char* kPlaceholder = "amusement_banner";
    static constexpr double kNameWidth = 200;
    static constexpr double kNameFontSize = 15;

    WeeklyCompetitiveProductsCollectionCell();
    void setProduct(const ComProductModel& product);
    const std::shared_ptr<pf::ImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<pf::Label>& titleLabel() const { return titleLabel_; }
    // The name label's height (name_label_height).
    double nameLabelHeight() const { return nameLabelHeight_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "WeeklyCompetitiveProductsCollectionCell"; }

private:
    std::shared_ptr<pf::ImageView> imageView_;
    std::shared_ptr<pf::Label> titleLabel_;
    double nameLabelHeight_ = 0;
};

class WeeklyCompetitiveProducts : public ChannelRowCell {
public:
    using CallBack = std::function<void(long index)>;
    static constexpr const char* kIdentifier = "WeeklyCompetitiveProducts";
    static constexpr double kItemWidth = 150;
    static constexpr double kItemHeight = 150;

    static std::shared_ptr<WeeklyCompetitiveProducts> weeklyCompetitiveProducts();
    WeeklyCompetitiveProducts();

    // Stores the list and reloads the collection.
    void setArr(std::vector<std::shared_ptr<ComProductModel>> arr);
    const std::vector<std::shared_ptr<ComProductModel>>& arr() const { return arr_; }
    void setCallBackBlock(CallBack block) { callBackBlock_ = std::move(block); }

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "WeeklyCompetitiveProducts"; }

private:
    std::vector<std::shared_ptr<ComProductModel>> arr_;
    CallBack callBackBlock_;
};
