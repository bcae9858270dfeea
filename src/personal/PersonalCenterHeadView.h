#pragma once
// PersonalCenterHeadView: the header of a member's home page. From the top: the cover picture
// (2w/3 high, stretched by its owner while the list is pulled down; a tap on it runs
// backgroundImageClick), the avatar in its ring over the cover's lower edge, the edit button
// "编辑资料" at the right under the cover, the name with the level badge (tag 1000) and the
// verification badge, the age with the sex icon ("nan" on blue, "nv" on pink) and the relationship
// status, the strip of eight medals (squares w × 30 / 320; a tap tells the delegate the index),
// and four counters: "关注数" (tag 1001), "粉丝数" (1002), "经验值" (1003, the experience points
// earned) and "今日积分" (1004). A counter or badge tap runs friendButtonClick with the tag. The
// back arrows at the top left and right run backButtonClick.
//
// An unloaded header shows the eight grey medals; setPersonalCenterHeadModelReloadDataWithHeadModel
// fills it from a profile, each counter cleaned of empty and null texts ("0").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/CollectionView.h"
#include "platform/ui/View.h"

class PersonalCenterHeadModel;

namespace pf {
class Button;
class Image;
class ImageView;
class Label;
}  // namespace pf

class PersonalCenterHeadViewDelegate {
public:
    virtual ~PersonalCenterHeadViewDelegate() = default;
    virtual void collectionViewDidSelectItemAtIndex(long index) = 0;
};

class PersonalCenterHeadView : public pf::View,
                               public pf::CollectionViewDataSource,
                               public pf::CollectionViewDelegate {
public:
    static constexpr const char* kCoverId = "封面";
    static constexpr const char* kEditTitle = "编辑资料";
    static constexpr const char* kDefaultPicture = "personalCenterDefault";
    static constexpr const char* kBadgePicture = "personal_renzheng";
    // The counters: caption, tag.
    static constexpr const char* kCaptions[4] = {"关注数", "粉丝数", "经验值", "今日积分"};
    static constexpr long kRankTag = 1000;
    static constexpr long kFollowsTag = 1001;
    static constexpr long kFansTag = 1002;

    // The eight medals, none owned.
    static std::vector<std::string> lockedMedals();

    // initWithFrame:withPersonalCenterHeadModel: (the record is not used).
    static std::shared_ptr<PersonalCenterHeadView> create(const pf::Rect& frame);
    explicit PersonalCenterHeadView(const pf::Rect& frame);

    // returnTableViewHeadViewHeight: the header's height on a screen w wide.
    static double headerHeight(double w);

    std::function<void()> backButtonClick;
    std::function<void()> editButtonClick;
    std::function<void(long tag)> friendButtonClick;
    std::function<void()> backgroundImageClick;
    std::weak_ptr<PersonalCenterHeadViewDelegate> delegate;

    void setPersonalCenterHeadModelReloadDataWithHeadModel(const PersonalCenterHeadModel& model,
                                                          const std::vector<std::string>& medals);
    // The level badge; an empty text changes nothing.
    void setrankLabelWithNSString(const std::string& text);
    void setUserBackImage(const std::shared_ptr<pf::Image>& image);
    // The cover's height (2w/3, more while the list is pulled down).
    void setCoverHeight(double height);

    const std::shared_ptr<pf::Button>& editButton() const { return editButton_; }
    const std::shared_ptr<pf::Button>& leftBackBtn() const { return leftBackBtn_; }
    const std::shared_ptr<pf::Button>& rightBackBtn() const { return rightBackBtn_; }

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;

    void layoutSubviews() override;
    std::string typeName() const override { return "PersonalCenterHeadView"; }

private:
    void wire();
    void counterTapped(pf::Button& sender);
    void user_back_button();
    void editTapped();
    void backTapped();

    double coverHeight_ = 0;
    double rankWidth_ = 0;
    std::vector<std::string> dataArray_;
    std::shared_ptr<pf::ImageView> user_back_Image_;
    std::shared_ptr<pf::Button> coverButton_;
    std::shared_ptr<pf::View> image_back_;
    std::shared_ptr<pf::ImageView> user_head_image_;
    std::shared_ptr<pf::Button> editButton_;
    std::shared_ptr<pf::Label> user_name_label_;
    std::shared_ptr<pf::Button> rankView_;
    std::shared_ptr<pf::ImageView> user_image_renzheng_;
    std::shared_ptr<pf::Button> user_age_btn_;
    std::shared_ptr<pf::Label> user_state_label_;
    std::shared_ptr<pf::CollectionView> medalCollectionView_;
    std::vector<std::shared_ptr<pf::Button>> counters_;
    std::vector<std::shared_ptr<pf::Label>> captions_;
    std::vector<std::shared_ptr<pf::Label>> values_;
    std::shared_ptr<pf::Button> leftBackBtn_;
    std::shared_ptr<pf::Button> rightBackBtn_;
};
