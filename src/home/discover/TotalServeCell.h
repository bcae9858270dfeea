#pragma once
// TotalServeCell: one group of the all-services grid: its title above a grid of icons, four to a
// line, each (W − 20)/4 wide and W/320 × 60 + 15 high (W the screen width), the icon above its
// title (system font 14, grey 128/255). A tap on icon i of group s tells the delegate the code
// "<s><i>" ("00", "14", …). Made with ReturnTotalServeCell().
//
// TotalServeCollectionViewCell: one icon of the grid.
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/CollectionView.h"
#include "platform/lists/CollectionViewCell.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf

class TotalServeCellDelegate {
public:
    virtual ~TotalServeCellDelegate() = default;
    virtual void prama(const std::string& code) = 0;
};

class TotalServeCollectionViewCell : public pf::CollectionViewCell {
public:
    static constexpr const char* kIdentifier = "TotalServeCollectionViewCell";

    TotalServeCollectionViewCell();
    const std::shared_ptr<pf::ImageView>& title_image() const { return image_; }
    const std::shared_ptr<pf::Label>& titleLabel() const { return title_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "TotalServeCollectionViewCell"; }

private:
    std::shared_ptr<pf::ImageView> image_;
    std::shared_ptr<pf::Label> title_;
};

class TotalServeCell : public pf::TableViewCell,
                       public pf::CollectionViewDataSource,
                       public pf::CollectionViewDelegateFlowLayout {
public:
    static constexpr const char* kIdentifier = "TotalServeCell";
    // The group title's band at the top of the row.
    static constexpr double kTitleHeight = 35;

    static std::shared_ptr<TotalServeCell> ReturnTotalServeCell();
    TotalServeCell();

    void setToSection(long section) { titleSec_ = section; }
    void setTotalServeArray(std::vector<std::string> titles);
    void setImageArray(std::vector<std::string> images);
    void setDelegate(std::weak_ptr<TotalServeCellDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::shared_ptr<pf::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<pf::CollectionView>& collectionView() const { return collection_; }
    // The icon's size.
    static pf::Size itemSize();

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;

    void layoutSubviews() override;
    std::string typeName() const override { return "TotalServeCell"; }

private:
    std::shared_ptr<pf::Label> titleLabel_;
    std::shared_ptr<pf::CollectionView> collection_;
    long titleSec_ = 0;
    std::vector<std::string> titleServeArray_;
    std::vector<std::string> imageArray_;
    std::weak_ptr<TotalServeCellDelegate> delegate_;
};
