#pragma once
// AddPhotoCell: the composer's photo row: a strip of PhotoImageCell items ((W − 50) / 4 wide,
// 10 points higher), one per photo and, while there are fewer than 6, the add cell "tianjia.png"
// after them. A tap on item i runs selectCollectionItemIndexBack with i.
#include <functional>
#include <memory>
#include <vector>

#include "platform/lists/CollectionView.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class Image;
}

class AddPhotoCell : public pf::TableViewCell, public pf::CollectionViewDataSource, public pf::CollectionViewDelegate {
public:
    static constexpr const char* kReuseIdentifier = "AddPhotoCell";
    static constexpr size_t kMostPhotos = 6;

    static std::shared_ptr<AddPhotoCell> create();
    AddPhotoCell();

    // setCollectionViewDataSourceNSArray:
    void setCollectionViewDataSource(const std::vector<std::shared_ptr<pf::Image>>& photos);
    std::function<void(long index)> selectCollectionItemIndexBack;
    const std::shared_ptr<pf::CollectionView>& collectionview() const { return collectionview_; }

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;

    void layoutSubviews() override;
    std::string typeName() const override { return "AddPhotoCell"; }

private:
    std::vector<std::shared_ptr<pf::Image>> dataArray_;
    std::shared_ptr<pf::CollectionView> collectionview_;
};
