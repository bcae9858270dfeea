#pragma once
// SelectDetailCell: the avatar tabs row of a companion post's detail (reuse identifier
// "SelectDetailCell"): the tab buttons `likeButton` (likers), `signupButton` (applicants) and the
// hidden `wantToGo` (partners), whose titles the owner sets, over a row of round avatars of the
// current tab (`likeState`: 0 likers, 1 applicants, 2 partners) and the empty-list text
// `noneMessageLabel`.
//   - A tab tap switches the tab: the label shows "暂无人员喜欢！", "暂无人员报名！" or
//     "暂无人员想去！" when the new tab's list is empty and hides otherwise; the tapped button turns
//     white, the others RGB 243/243/243; the avatars reload.
//   - An avatar is W / 320 × 30 wide and 10 points higher, clipped to a circle, showing its
//     `headUrl` (placeholder "set_news"). A tap on one runs selectTitlecClickBack with its
//     address, on the likers tab only.
// getRandomImage() is one of the six placeholder pictures, each with equal chance.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "community/companions/ZQlikeAndBookingModel.h"
#include "platform/lists/CollectionView.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class Image;
class Label;
class TableView;
}  // namespace pf

class SelectDetailCell : public pf::TableViewCell,
                         public pf::CollectionViewDataSource,
                         public pf::CollectionViewDelegate {
public:
    static constexpr const char* kReuseIdentifier = "SelectDetailCell";
    using Members = std::vector<std::shared_ptr<ZQlikeAndBookingModel>>;

    static std::shared_ptr<SelectDetailCell> create();
    SelectDetailCell();

    // The names of the placeholder pictures, and one of them at random.
    static const std::vector<std::string>& randomImageNames();
    static std::shared_ptr<pf::Image> getRandomImage();

    // Stores the three lists (a missing one keeps the stored list) and reloads the avatars.
    void setDataArrayWithLIkeArray(const Members* likers, const Members* applicants, const Members* partners);
    // The tab buttons' action.
    void likeOrSignUpButtonClick(pf::Button& button);

    unsigned long likeState = 0;
    std::function<void(const std::string& headUrl)> selectTitlecClickBack;

    const std::shared_ptr<pf::Button>& likeButton() const { return likeButton_; }
    const std::shared_ptr<pf::Button>& signupButton() const { return signupButton_; }
    const std::shared_ptr<pf::Button>& wantToGo() const { return wantToGo_; }
    const std::shared_ptr<pf::Label>& noneMessageLabel() const { return noneMessageLabel_; }
    const std::shared_ptr<pf::CollectionView>& collectionview() const { return collectionview_; }

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;
    void layoutSubviews() override;
    std::string typeName() const override { return "SelectDetailCell"; }

private:
    const Members& currentMembers() const;

    Members likers_, applicants_, partners_;
    std::shared_ptr<pf::Button> likeButton_, signupButton_, wantToGo_;
    std::shared_ptr<pf::Label> noneMessageLabel_;
    std::shared_ptr<pf::CollectionView> collectionview_;
    std::shared_ptr<pf::View> topView_;
};
