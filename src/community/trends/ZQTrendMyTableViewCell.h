#pragma once
// ZQTrendMyTableViewCell: one photo post as a list row (reuse identifier "ZQTrendMyTableViewCell"):
// the author block when the record says so (round avatar, name or masked mobile, age badge,
// relationship status), the text, a grid of up to nine thumbnails, and the bottom line (distance,
// time, "删除" on the member's own post, the like and comment buttons), closed by a 10-point band.
// Every size comes from the record's TrendFrames. The row sends nothing: taps go to the blocks its
// owner sets (a missing block makes the tap do nothing). A like tap disables the like button and
// hands the owner the wanted state and a completion; YES updates the button and the record, NO
// only enables the button again. A like or comment tap made logged out opens the login sheet
// first (the like button enabled again at once) and continues after the login.
#include <functional>
#include <memory>
#include <string>

#include "community/trends/ZqvTrendModel.h"
#include "platform/lists/CollectionView.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
class TableView;
}  // namespace pf

class ZQTrendMyTableViewCell : public pf::TableViewCell,
                               public pf::CollectionViewDataSource,
                               public pf::CollectionViewDelegate {
public:
    static constexpr const char* kReuseIdentifier = "ZQTrendMyTableViewCell";
    static constexpr const char* kLikedImage = "like_icon_image";
    static constexpr const char* kUnlikedImage = "unlike_icon_image";
    static constexpr const char* kCommentImage = "answer_icon";
    static constexpr const char* kAvatarPlaceholder = "set_news";

    using Completion = std::function<void(bool success)>;
    using LikeClick = std::function<void(bool isLike, Completion done)>;
    using ItemClick = std::function<void(const std::shared_ptr<pf::CollectionView>& grid, const pf::IndexPath& indexPath, const pf::Value& pictures)>;

    // A row of `tableView` (dequeued, or new).
    static std::shared_ptr<ZQTrendMyTableViewCell> zQTrendMyTableViewCellWithTableView(pf::TableView& tableView);
    static std::shared_ptr<ZQTrendMyTableViewCell> create();
    ZQTrendMyTableViewCell();

    void setTrendModel(std::shared_ptr<ZqvTrendModel> model);
    // An itemClick that opens the full-screen photo browser on the tapped thumbnail.
    static void openPhotoBrowser(const std::shared_ptr<pf::CollectionView>& grid, const pf::IndexPath& indexPath,
                                 const pf::Value& pictures);

    LikeClick likeButtonClick;
    std::function<void()> editButtonClick;
    ItemClick itemClick;
    std::function<void(const std::shared_ptr<ZqvTrendModel>&)> iconButtonClick;
    std::function<void()> deleteBtnClick;

    const std::shared_ptr<pf::Button>& likeButton() const { return likeButton_; }
    const std::shared_ptr<pf::Button>& commiteButton() const { return commiteButton_; }
    const std::shared_ptr<pf::Button>& deletebutton() const { return deletebutton_; }
    const std::shared_ptr<pf::CollectionView>& collectionview() const { return collectionview_; }

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;
    void layoutSubviews() override;
    std::string typeName() const override { return "ZQTrendMyTableViewCell"; }

private:
    void setAgeNumber(const std::string& age, const std::string& sexImage);
    void loginSuccessActionWithIsLike(bool isLike);
    void likeFinished(bool isLike, bool success);
    void iconTapAction();
    void likeButtonClickAction();
    void editButtonClickAction();
    void deleteButtonClickAction();

    std::shared_ptr<ZqvTrendModel> model_;
    std::shared_ptr<pf::View> personalMessageView_;
    std::shared_ptr<pf::ImageView> userIcon_;
    std::shared_ptr<pf::Button> iconButton_;
    std::shared_ptr<pf::Label> userNameLabel_;
    std::shared_ptr<pf::Button> ageButton_;
    std::shared_ptr<pf::Label> emotionLabel_;
    std::shared_ptr<pf::Label> trendsContentLabel_;
    std::shared_ptr<pf::CollectionView> collectionview_;
    std::shared_ptr<pf::Label> distanceLabel_;
    std::shared_ptr<pf::View> separatorLine_;
    std::shared_ptr<pf::Label> publishDateLabel_;
    std::shared_ptr<pf::Button> deletebutton_;
    std::shared_ptr<pf::Button> likeButton_;
    std::shared_ptr<pf::Button> commiteButton_;
    std::shared_ptr<pf::View> lineView_;
};
