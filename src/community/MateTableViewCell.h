#pragma once
// MateTableViewCell: the companion row (reuse identifier "MateTableViewCell"). The
// travel-companion subsystem completes it; declared here with what the search screen uses: the
// post (setMateModel: its departure city and description, and its photo strip
// `images_collection_view` of MateImagesCell thumbnails), the separator band `line_view` whose
// height its list sets (`line_view_height`), and the avatar and photo taps it hands on.
#include <functional>
#include <memory>

#include "community/ZQPartenerListModel.h"
#include "platform/lists/CollectionView.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class Label;
}  // namespace pf

class MateTableViewCell : public pf::TableViewCell, public pf::CollectionViewDataSource, public pf::CollectionViewDelegate {
public:
    static constexpr const char* kReuseIdentifier = "MateTableViewCell";
    using PhotoTap = std::function<void(const pf::IndexPath& indexPath, const pf::Value& photos)>;

    static std::shared_ptr<MateTableViewCell> create();
    MateTableViewCell();

    void setMateModel(std::shared_ptr<ZQPartenerListModel> model);
    const std::shared_ptr<ZQPartenerListModel>& mateModel() const { return model_; }
    void setSelectButtonClickBack(std::function<void()> block) { avatarTap_ = std::move(block); }
    void setMateTableViewCellCollectionSelected(PhotoTap block) { photoTap_ = std::move(block); }

    const std::shared_ptr<pf::View>& line_view() const { return line_; }
    double line_view_height = 10;
    const std::shared_ptr<pf::CollectionView>& images_collection_view() const { return strip_; }

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;

    void layoutSubviews() override;
    std::string typeName() const override { return "MateTableViewCell"; }

private:
    void avatarTapped();

    std::shared_ptr<ZQPartenerListModel> model_;
    std::shared_ptr<pf::Button> avatar_;
    std::shared_ptr<pf::Label> text_;
    std::shared_ptr<pf::View> line_;
    std::shared_ptr<pf::CollectionView> strip_;
    std::function<void()> avatarTap_;
    PhotoTap photoTap_;
};
