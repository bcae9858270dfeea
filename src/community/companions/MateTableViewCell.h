#pragma once
// MateTableViewCell: the companion post row of the square and of the search's companion mode
// (reuse identifier "MateTableViewCell"): the author's round avatar (a tap runs
// selectButtonClickBack), name and age-and-sex badge (" %@岁" or " 保密"; "nan" on blue for "0",
// "nv" on red otherwise), four coloured tags (type, hidden when empty; start time; head count,
// " 人数不限 " for -1; fee), the heading line "#<city> <MM月dd日>求约伴# <description>" with the
// heading coloured (composed in the background and set only while the row still shows that post),
// the relative creation time, the applicant and comment counts, a strip of thumbnails
// ((W − 130) / 3 square, registered as "mateImagesCell"; the third says "共%d张图片" past three
// pictures; a tap runs mateTableViewCellCollectionSelected with the picture list) and the
// separator band `line_view`, whose height the host sets (`line_view_height`). The host sizes
// the row; the row lays itself out from the top and the bottom of what it is given.
#include <functional>
#include <memory>

#include "community/companions/ZQPartenerListModel.h"
#include "platform/lists/CollectionView.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
class TableView;
}  // namespace pf

class MateTableViewCell : public pf::TableViewCell, public pf::CollectionViewDataSource, public pf::CollectionViewDelegate {
public:
    static constexpr const char* kReuseIdentifier = "MateTableViewCell";
    static constexpr const char* kThumbnailIdentifier = "mateImagesCell";
    static constexpr const char* kAvatarPlaceholder = "set_news";
    using PhotoTap = std::function<void(const pf::IndexPath& indexPath, const pf::Value& photos)>;

    static std::shared_ptr<MateTableViewCell> create();
    static void registerIn(pf::TableView& tableView);
    MateTableViewCell();

    void setMateModel(std::shared_ptr<ZQPartenerListModel> model);
    void setSelectButtonClickBack(std::function<void()> block) { avatarTap_ = std::move(block); }
    void setMateTableViewCellCollectionSelected(PhotoTap block) { photoTap_ = std::move(block); }
    // The age-and-sex badge.
    void setAgeNumber(const std::string& age, const std::string& sex);
    // Replaces the strip's picture list with `pictures` and reloads the strip.
    void setImgesWithNSarray(const pf::Value& pictures);

    const std::shared_ptr<pf::View>& line_view() const { return line_; }
    double line_view_height = 10;
    const std::shared_ptr<pf::CollectionView>& images_collection_view() const { return strip_; }
    // The strip's height: (W − 50) × 0.25 with pictures, else 0.

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;

    void layoutSubviews() override;
    std::string typeName() const override { return "MateTableViewCell"; }

private:
    void head_ButtonClick();
    void composeTitle();

    std::shared_ptr<ZQPartenerListModel> model_;
    pf::Value pictures_;
    double stripHeight_ = 0;
    std::shared_ptr<pf::ImageView> user_head_image_;
    std::shared_ptr<pf::Button> headButton_;
    std::shared_ptr<pf::Button> ageButton_;
    std::shared_ptr<pf::Label> user_name_label_;
    std::shared_ptr<pf::Label> user_time_label_;
    std::shared_ptr<pf::Label> user_adress_label_;
    std::shared_ptr<pf::Label> user_need_label_;
    std::shared_ptr<pf::Label> user_paystate_label_;
    std::shared_ptr<pf::Label> mate_title_label_;
    std::shared_ptr<pf::Label> mate_time_;
    std::shared_ptr<pf::Label> mate_state_sign_;
    std::shared_ptr<pf::Label> mate_sign_;
    std::shared_ptr<pf::Label> mate_state_comment_;
    std::shared_ptr<pf::Label> mate_comment_;
    std::shared_ptr<pf::CollectionView> strip_;
    std::shared_ptr<pf::View> line_;
    std::function<void()> avatarTap_;
    PhotoTap photoTap_;
};
