#pragma once
// QuestionTableViewCell: one question in the questions tab and among the search's question
// results (reuse identifier "QuestionTableViewCell"): the asker's round avatar (a tap runs
// selectButtonClickBack), name and creation time, the badged title (16 + the screen font step,
// at most two lines), the question text (14 + step, at most five lines), a strip of photo
// thumbnails ((W − 50) × 0.25 high, thumbnails (W − 120) / 3 square, a tap runs
// mateTableViewCellCollectionSelected with the photo list), the answer and follower counts and,
// at the bottom, a 10-point separator band (`line_view`, which a list may hide). The list sizes
// the row; the row lays itself out from the top and the bottom of what it is given.
#include <functional>
#include <memory>

#include "core/ZqvQuestionListModel.h"
#include "platform/lists/CollectionView.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
class TableView;
}  // namespace pf

class QuestionTableViewCell : public pf::TableViewCell,
                              public pf::CollectionViewDataSource,
                              public pf::CollectionViewDelegate {
public:
    static constexpr const char* kReuseIdentifier = "QuestionTableViewCell";
    static constexpr const char* kAvatarPlaceholder = "set_news";
    static constexpr const char* kAnswerIcon = "community_answer_count";
    static constexpr const char* kFollowIcon = "community_focus_count";
    static constexpr double kBandHeight = 10;
    using PhotoTap = std::function<void(const pf::IndexPath& indexPath, const pf::Value& photos)>;

    static std::shared_ptr<QuestionTableViewCell> create();
    static void registerIn(pf::TableView& tableView);
    QuestionTableViewCell();

    // setModel: shows a question.
    void setModel(std::shared_ptr<ZqvQuestionListModel> model);
    const std::shared_ptr<ZqvQuestionListModel>& model() const { return model_; }
    void setSelectButtonClickBack(std::function<void()> block) { avatarTap_ = std::move(block); }
    void setMateTableViewCellCollectionSelected(PhotoTap block) { photoTap_ = std::move(block); }

    const std::shared_ptr<pf::View>& line_view() const { return line_; }
    const std::shared_ptr<pf::CollectionView>& collectionView() const { return strip_; }
    // The strip's height: (W − 50) × 0.25 with photos, else 0.
    double collection_view_height() const;

    // The photo strip.
    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;

    void layoutSubviews() override;
    std::string typeName() const override { return "QuestionTableViewCell"; }

private:
    // head_ButtonClick: the avatar's button.
    void head_ButtonClick();

    std::shared_ptr<ZqvQuestionListModel> model_;
    pf::Value photos_;
    std::shared_ptr<pf::ImageView> user_head_image_;
    std::shared_ptr<pf::Button> headButton_;
    std::shared_ptr<pf::Label> title_label_;
    std::shared_ptr<pf::Label> user_name_lanel_;
    std::shared_ptr<pf::Label> date_label_;
    std::shared_ptr<pf::Label> body_label_;
    std::shared_ptr<pf::ImageView> answerIcon_;
    std::shared_ptr<pf::Label> messagenumber_label_;
    std::shared_ptr<pf::ImageView> followIcon_;
    std::shared_ptr<pf::Label> inspectnumber_label_;
    std::shared_ptr<pf::CollectionView> strip_;
    std::shared_ptr<pf::View> line_;
    std::function<void()> avatarTap_;
    PhotoTap photoTap_;
};
