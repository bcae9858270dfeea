#pragma once
// ScoreTableViewCell: a discover page's row of tall pictures, three across: each (W − 40)/3 wide and
// five thirds as high, 10 points apart and from the row's ends (W the screen width). In picture
// mode the items are pictures of the application named by the row's list; in product mode
// (isCom, set before the list) they are products whose `pic` is loaded over
// "default_img_vertical_banner". A tap calls the owner's block with the item's index; before a
// block is set a tap does nothing. Setting a list reloads the row at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "home/ChannelRowCell.h"

namespace pf {
class TableView;
}
class ComProductModel;

class ScoreTableViewCell : public ChannelRowCell {
public:
    using CallBack = std::function<void(long index)>;
    static constexpr const char* kPlaceholder = "default_img_vertical_banner";

    // Registers the row under `identifier` on the table (at every call) and takes a row of that
    // identifier from it.
    static std::shared_ptr<ScoreTableViewCell> scoreTableViewCellToTableView(pf::TableView& tableView,
                                                                             const std::string& identifier);
    explicit ScoreTableViewCell(const std::string& identifier);

    // The item size: (W − 40)/3 × (W − 40)/3/0.6.
    static pf::Size itemSize();

    void setIsCom(bool isCom) { isCom_ = isCom; }
    // Picture mode: the pictures' names. Product mode: the products.
    void setArr(std::vector<std::string> names);
    void setArr(std::vector<std::shared_ptr<ComProductModel>> products);
    void setCallBackBlock(CallBack block) { callBackBlock_ = std::move(block); }

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "ScoreTableViewCell"; }

private:
    bool isCom_ = false;
    std::vector<std::string> names_;
    std::vector<std::shared_ptr<ComProductModel>> products_;
    CallBack callBackBlock_;
};
