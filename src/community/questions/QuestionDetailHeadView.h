#pragma once
// The question at the top of the question details, in two forms that share this base: the title
// with its badges (16 + the screen font step), the asker's round avatar (a tap runs imageHandle),
// name and time as delivered, the content (14 + step), a strip of photo thumbnails
// (ZQQuestionImageCell, (W − 50) / 4 wide and that + 10 high; a tap runs clickedImage) and, at the
// bottom, the answers-count bar `allButton` whose caption the host sets. The views hold no
// requests: every action goes to the host. The host sizes the header.
//
// QuestionDetailOtherHeadView (another member's question): the follow button ("关注" in
// (255, 55, 96) on white; "取消关注" in white on (255, 55, 96) for any follow state but absent or
// "0") and the answer button ("我来回答"); a question whose `state` is "0" shows only the "已关闭"
// badge in their place.
// QuestionDetailMyHeadView (the asker's own): the edit button ("编辑") and the close button
// ("关闭问题"; "已关闭" and disabled, and no edit button, while `state` reads 0 — an absent state
// too); both collapse once `existBestAnswer` is "1".
#include <functional>
#include <memory>
#include <vector>

#include "core/ZqvQuestionListModel.h"
#include "platform/lists/CollectionView.h"
#include "platform/ui/View.h"

namespace pf {
class Button;
class Image;
class ImageView;
class Label;
}  // namespace pf

class QuestionDetailHeadView : public pf::View,
                               public pf::CollectionViewDataSource,
                               public pf::CollectionViewDelegate {
public:
    using HeadBlock = std::function<void(QuestionDetailHeadView& header)>;
    using ImageBlock = std::function<void(const pf::IndexPath& indexPath, QuestionDetailHeadView& header)>;

    QuestionDetailHeadView(const pf::Rect& frame, std::shared_ptr<ZqvQuestionListModel> question);

    void setDataArray(const pf::Value& photos);
    void questionHeaderImageDidClicked(HeadBlock block) { if (block) imageHandle_ = std::move(block); }
    void collectionViewDidClickImage(ImageBlock block) { if (block) clickedImage_ = std::move(block); }

    const std::shared_ptr<pf::CollectionView>& collectionview() const { return collectionview_; }
    const std::shared_ptr<pf::Button>& allButton() const { return allButton_; }
    // The photo strip's height; the host sets it after creating the header.
    void setCollectionViewHeight(double height);

    long numberOfItemsInSection(pf::CollectionView& collectionView, long section) override;
    std::shared_ptr<pf::CollectionViewCell> cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                   const pf::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(pf::CollectionView& collectionView, const pf::IndexPath& indexPath) override;
    void layoutSubviews() override;

protected:
    // Wires the shared controls once the header is owned (targets are held weakly).
    void wire();
    std::shared_ptr<pf::Button> roundedButton(const std::string& accessibilityId) const;
    // The buttons' row under the strip: their top and height (the subclasses place them there).
    virtual void layoutButtons(double top, double width) = 0;
    virtual double buttonsHeight() const = 0;

    std::shared_ptr<ZqvQuestionListModel> question_;
    double stripHeight_ = 0;

private:
    pf::Value dataArray_;
    HeadBlock imageHandle_;
    ImageBlock clickedImage_;
    std::shared_ptr<pf::Label> title_label_;
    std::shared_ptr<pf::Label> body_label_;
    std::shared_ptr<pf::ImageView> user_head_image_;
    std::shared_ptr<pf::Label> user_name_label_;
    std::shared_ptr<pf::Label> time_label_;
    std::shared_ptr<pf::CollectionView> collectionview_;
    std::shared_ptr<pf::Button> allButton_;
};

class QuestionDetailOtherHeadView;

class QuestionDetailOtherHeadViewDelegate {
public:
    virtual ~QuestionDetailOtherHeadViewDelegate() = default;
    virtual void questionOtherHeadViewDidClicked(QuestionDetailOtherHeadView& header, const std::string& focusStatus) = 0;
};

class QuestionDetailOtherHeadView : public QuestionDetailHeadView {
public:
    static constexpr const char* kAnswerTitle = "我来回答";
    static std::shared_ptr<QuestionDetailOtherHeadView> create(const pf::Rect& frame,
                                                               std::shared_ptr<ZqvQuestionListModel> question);
    QuestionDetailOtherHeadView(const pf::Rect& frame, std::shared_ptr<ZqvQuestionListModel> question);

    void setDelegate(std::weak_ptr<QuestionDetailOtherHeadViewDelegate> delegate) { delegate_ = std::move(delegate); }
    void commentButtonDidClicked(HeadBlock block) { if (block) commentHandle_ = std::move(block); }
    void setFacusButtonStatus(const std::string& state);
    std::string typeName() const override { return "QuestionDetailOtherHeadView"; }

private:
    void layoutButtons(double top, double width) override;
    double buttonsHeight() const override;
    void actionButtonDidClicked();
    void commentButtonClicked();

    std::weak_ptr<QuestionDetailOtherHeadViewDelegate> delegate_;
    HeadBlock commentHandle_;
    std::string focusStatus_;
    std::shared_ptr<pf::Button> attentionButton_;
    std::shared_ptr<pf::Button> commentButton_;
    std::shared_ptr<pf::Button> closeBtn_;
};

class QuestionDetailMyHeadView;

class QuestionDetailMyHeadViewDelegate {
public:
    virtual ~QuestionDetailMyHeadViewDelegate() = default;
    virtual void questionMyHeadViewEditButtonDidClicked(QuestionDetailMyHeadView& header) = 0;
    virtual void questionMyHeadViewCloseQuestionButtonDidClicked(QuestionDetailMyHeadView& header) = 0;
};

class QuestionDetailMyHeadView : public QuestionDetailHeadView {
public:
    static constexpr const char* kEditTitle = "编辑";
    static std::shared_ptr<QuestionDetailMyHeadView> create(const pf::Rect& frame,
                                                            std::shared_ptr<ZqvQuestionListModel> question);
    QuestionDetailMyHeadView(const pf::Rect& frame, std::shared_ptr<ZqvQuestionListModel> question);

    void setDelegate(std::weak_ptr<QuestionDetailMyHeadViewDelegate> delegate) { delegate_ = std::move(delegate); }
    // The pictures of the strip, in item order (the items not made yet give none).
    std::vector<std::shared_ptr<pf::Image>> photosArray() const;
    std::string typeName() const override { return "QuestionDetailMyHeadView"; }

private:
    void layoutButtons(double top, double width) override;
    double buttonsHeight() const override;
    void actionButtonDidClicked();
    void closeQuestionButtonDidClicked();

    std::weak_ptr<QuestionDetailMyHeadViewDelegate> delegate_;
    std::shared_ptr<pf::Button> attentionButton_;
    std::shared_ptr<pf::Button> closeQuestionButton_;
};
