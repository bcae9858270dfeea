#pragma once
// MateHeadView: the header of a companion post's detail: the author's round avatar, name and age
// badge, the heading "#<city> <MM月dd日>求约伴#" (in RGB 253/55/96) followed by the trip text,
// a strip of small grey labels (the start time) and the grid of the post's pictures; and, for the
// author of an ongoing post, the close button "取消行程".
//   - The grid is 0 high without pictures, (W − 40) / 3 + 10 for one or two, twice that for three
//     or more, 10 points below the text; its items are (W − 50) / 4 wide and 10 points higher.
//   - A tap on the avatar or the name runs selectTitlecClickBack with the post, a tap on a
//     picture selectCollectionItemIndexBack with its index path and the number of `userImages`,
//     the close button cancleBtnBlack with the header and the post's id.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "community/companions/ZQPartenerListModel.h"
#include "platform/lists/CollectionView.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf

class MateHeadView : public pf::View, public pf::CollectionViewDataSource, public pf::CollectionViewDelegate {
public:
    static constexpr const char* kCloseTitle = "取消行程";

    // initWithFrame:WithImageArray:andLabelArray:andUserImageArray:andDictionAry:
    static std::shared_ptr<MateHeadView> create(const pf::Rect& frame, const pf::Value& pictures,
                                                const std::vector<std::string>& labels, const pf::Value& userImages,
                                                std::shared_ptr<ZQPartenerListModel> model);
    explicit MateHeadView(const pf::Rect& frame);

    // The grid's height for a number of pictures.
    static double gridHeight(size_t pictureCount);

    std::function<void(const pf::IndexPath& indexPath, long count)> selectCollectionItemIndexBack;
    std::function<void(const std::shared_ptr<ZQPartenerListModel>& post)> selectTitlecClickBack;
    std::function<void(MateHeadView& header, long mateId)> cancleBtnBlack;

    const std::shared_ptr<pf::CollectionView>& collection_view() const { return grid_; }
    const std::shared_ptr<pf::Button>& cancelButton() const { return cancelButton_; }

    void setStringWithTitleString(const std::string& title, const std::string& body);
    void setAgeNumber(const std::string& age, const std::string& sex);
    void setLabelViewWithlabelArray();

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;
    void layoutSubviews() override;
    std::string typeName() const override { return "MateHeadView"; }

private:
    void fill();
    void goToUserDetailMessage();
    void cancleTrip();

    std::shared_ptr<ZQPartenerListModel> mateModel_;
    pf::Value pictures_, userImages_;
    std::vector<std::string> labels_;
    std::shared_ptr<pf::ImageView> userHead_;
    std::shared_ptr<pf::Label> userName_;
    std::shared_ptr<pf::Button> ageButton_;
    std::shared_ptr<pf::Label> title_;
    std::shared_ptr<pf::View> labelView_;
    std::shared_ptr<pf::CollectionView> grid_;
    std::shared_ptr<pf::Button> cancelButton_;
    double labelViewHeight_ = 0;
    double collectionViewHeight_ = 0;
};
