#pragma once
// MyPhotoTableViewCell: the photo wall row of a member's home page: the title ("我的照片" /
// "Ta的照片", system 16 + step), the edit button "编辑" at the right, and a strip of photos
// ((w − 40) / 4 wide, 10 points higher). Its items are the wall's entries ({photoUrl, photoId},
// thumbnails loaded over a 0xe5e5e5 placeholder) and, in the add-and-delete mode, the add tile
// "tianjia" in front; in that mode every photo carries its delete button (tag = its item index).
//
// - setIsShow(false) empties the items; setIsShow(true) empties them and puts the add tile in
//   front. setDataArray appends entries.
// - A tap outside the mode reports the item (selectCollectionItemIndexBack with the items and
//   false); in the mode only the add tile is reported, after it has left the items (true).
// - The edit button: with the add tile in front and photos behind it, the tile goes and the mode
//   ends; with the add tile alone nothing changes; outside the mode the tile comes in front and the
//   mode begins. The page is not told.
// - A delete button (in the mode, an item within the items) reports the entry's index on the page's
//   wall (item − 1) through deleteItemIndexBack, then the item leaves the strip.
#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/Value.h"
#include "platform/lists/CollectionView.h"
#include "platform/lists/TableViewCell.h"
#include "widgets/PhotoImageCell.h"

namespace pf {
class Button;
class Label;
}  // namespace pf

class MyPhotoTableViewCell : public pf::TableViewCell,
                             public pf::CollectionViewDataSource,
                             public pf::CollectionViewDelegate,
                             public PhotoImageCellDelegate {
public:
    static constexpr const char* kReuseIdentifier = "MyPhotoTableViewCell";
    static constexpr const char* kAddTile = "tianjia";
    static constexpr const char* kEditTitle = "编辑";

    using SelectBlock = std::function<void(const std::shared_ptr<pf::CollectionView>& collectionView,
                                           const pf::IndexPath& indexPath, const pf::Value& items, bool isShow)>;

    static std::shared_ptr<MyPhotoTableViewCell> create();
    MyPhotoTableViewCell();

    // The strip's height on a screen w wide.
    static double stripHeight(double w);

    void setIsShow(bool isShow);
    bool isShow() const { return isShow_; }
    void setDataArray(const pf::Value& entries);
    void setTitle(const std::string& title, bool editable);

    SelectBlock selectCollectionItemIndexBack;
    std::function<void(long index)> deleteItemIndexBack;

    const std::shared_ptr<pf::CollectionView>& collectionview() const { return collectionview_; }

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;
    void dealCancleImageIndex(long index) override;

    void layoutSubviews() override;
    std::string typeName() const override { return "MyPhotoTableViewCell"; }

private:
    void cancleBtn();
    bool addTileInFront() const;

    bool isShow_ = false;
    pf::Value dataArray_;  // entries (dictionaries) and the add tile (its picture name)
    std::shared_ptr<pf::Label> myphoto_label_;
    std::shared_ptr<pf::Button> edit_button_;
    std::shared_ptr<pf::CollectionView> collectionview_;
};
