#pragma once
// TrendsDetailLikeCell: the likers of a photo post (reuse identifier "TrendsDetailLikeCell"):
// "喜欢" above the round avatars of `lcList` (dictionaries with "memberId" and "headportrait"), one
// line of W / 320 × 40 reserved per ten likers, closed by a 10-point grey band. A tap on an
// avatar runs collectionSelected with that liker.
#include <functional>
#include <memory>

#include "platform/lists/CollectionView.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
class TableView;
}  // namespace pf

class TrendsDetailLikeCell : public pf::TableViewCell,
                             public pf::CollectionViewDataSource,
                             public pf::CollectionViewDelegate {
public:
    static constexpr const char* kReuseIdentifier = "TrendsDetailLikeCell";
    static std::shared_ptr<TrendsDetailLikeCell> trendsDetailLikeCellWithTableView(pf::TableView& tableView);
    static std::shared_ptr<TrendsDetailLikeCell> create();
    TrendsDetailLikeCell();

    void setLcList(const pf::Value& likers);
    std::function<void(const pf::Value& liker)> collectionSelected;

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;
    void layoutSubviews() override;
    std::string typeName() const override { return "TrendsDetailLikeCell"; }

private:
    pf::Value lcList_;
    std::shared_ptr<pf::Label> likeLabel_;
    std::shared_ptr<pf::CollectionView> myCollectionView_;
    std::shared_ptr<pf::View> lineView_;
    pf::Size likeLabelSize_;
};
