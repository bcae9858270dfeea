#include "community/questions/QuestionDetailHeadView.h"

#include "community/ZQQuestionImageCell.h"
#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/ImageCommon.h"
#include "core/SharedSelf.h"
#include "platform/lists/CollectionViewFlowLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/Analytics.h"
#include "platform/vendor/ImageLoader.h"

namespace {

pf::Font headFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }
double headW() { return DisplayHelpers::screenWidth(); }
const pf::Color kHeadDark = pf::Color::rgb255(26, 26, 26);
const pf::Color kHeadRed = pf::Color::rgb255(255, 55, 96);
const pf::Color kHeadGrey = pf::Color::rgb255(153, 153, 153);

std::shared_ptr<pf::Label> headLabel(double base, const pf::Color& colour) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(headFont(base));
    label->setTextColor(colour);
    return label;
}

}  // namespace

QuestionDetailHeadView::QuestionDetailHeadView(const pf::Rect& frame, std::shared_ptr<ZqvQuestionListModel> question)
    : pf::View(frame), question_(std::move(question)) {
    backgroundColor = pf::Color::white();
    const double side = (headW() - 50) / 4;
    auto layout = std::make_shared<pf::CollectionViewFlowLayout>();
    layout->scrollDirection = pf::CollectionViewScrollDirection::Horizontal;
    layout->itemSize = {side, side + 10};
    layout->minimumLineSpacing = 10;
    collectionview_ = std::make_shared<pf::CollectionView>(pf::Rect{}, layout);
    collectionview_->backgroundColor = pf::Color::white();
    ZQQuestionImageCell::registerIn(*collectionview_);

    allButton_ = pf::Button::create();
    allButton_->titleLabel()->setFont(headFont(14));
    allButton_->setTitleColor(kHeadDark, pf::ControlState::Normal);
    allButton_->contentHorizontalAlignment = pf::ContentHorizontalAlignment::Left;
    allButton_->contentEdgeInsets = {0, 10, 0, 0};
    allButton_->backgroundColor = pf::Color::rgb255(243, 243, 243);

    title_label_ = headLabel(16, kHeadDark);
    title_label_->numberOfLines = 0;
    body_label_ = headLabel(14, pf::Color::rgb255(76, 76, 76));
    body_label_->numberOfLines = 0;
    const double avatar = headW() * 32 / 320;
    user_head_image_ = std::make_shared<pf::ImageView>(pf::Image::named("set_news"));
    user_head_image_->layer().cornerRadius = avatar / 2;
    user_head_image_->clipsToBounds = true;
    user_head_image_->userInteractionEnabled = true;
    user_head_image_->accessibilityLabel = "头像";
    user_name_label_ = headLabel(13, kHeadDark);
    time_label_ = headLabel(12, pf::Color::lightGray());
    for (const auto& v : std::vector<std::shared_ptr<pf::View>>{title_label_, user_head_image_, user_name_label_,
                                                                time_label_, body_label_, collectionview_, allButton_}) {
        addSubview(v);
    }
    if (!question_) return;
    title_label_->setAttributedText(question_->getQuestionTitleWithFontSize(16));
    pf::ImageLoader::shared().setImage(user_head_image_, question_->headportrait, "set_news");
    user_name_label_->setText(question_->userName_);
    time_label_->setText(question_->createDate);
    body_label_->setText(question_->questionContent);
    if (question_->hasPhotos()) {
        dataArray_ = question_->pcList;
        stripHeight_ = side;
    }
}

void QuestionDetailHeadView::wire() {
    auto self = sharedSelf(this);
    collectionview_->setDataSource(self);
    collectionview_->setDelegate(self);
    std::weak_ptr<QuestionDetailHeadView> weak = self;
    user_head_image_->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        auto s = weak.lock();
        if (s && s->imageHandle_) s->imageHandle_(*s);
    }));
}

std::shared_ptr<pf::Button> QuestionDetailHeadView::roundedButton(const std::string& accessibilityId) const {
    auto button = pf::Button::create();
    button->layer().cornerRadius = 3;
    button->clipsToBounds = true;
    button->titleLabel()->setFont(headFont(14));
    button->accessibilityIdentifier = accessibilityId;
    return button;
}

void QuestionDetailHeadView::setDataArray(const pf::Value& photos) {
    dataArray_ = photos;
    collectionview_->reloadData();
}

void QuestionDetailHeadView::setCollectionViewHeight(double height) {
    stripHeight_ = height;
    setNeedsLayout();
}

long QuestionDetailHeadView::numberOfItemsInSection(pf::CollectionView&, long) {
    return dataArray_.isArray() ? long(dataArray_.size()) : 0;
}

std::shared_ptr<pf::CollectionViewCell> QuestionDetailHeadView::cellForItemAtIndexPath(pf::CollectionView& collectionView,
                                                                                     const pf::IndexPath& indexPath) {
    auto cell = std::static_pointer_cast<ZQQuestionImageCell>(
        collectionView.dequeueReusableCell(ZQQuestionImageCell::kReuseIdentifier, indexPath));
    pf::ImageLoader::shared().setImage(cell->photo_image(), dataArray_[size_t(indexPath.item())]["bigpicPath"].toString(),
                                       ImageCommon::imageWithColor(pf::Color::hex(0xe5e5e5)));
    return cell;
}

void QuestionDetailHeadView::didSelectItemAtIndexPath(pf::CollectionView&, const pf::IndexPath& indexPath) {
    if (clickedImage_) clickedImage_(indexPath, *this);
}

void QuestionDetailHeadView::layoutSubviews() {
    pf::View::layoutSubviews();
    const double w = bounds().width();
    const auto& metrics = pf::TextMetrics::current();
    double y = 10;
    const double titleHeight = metrics.measure(title_label_->attributedText(), title_label_->font(), w - 20).height;
    title_label_->setFrame({10, y, w - 20, titleHeight});
    y += titleHeight + 10;
    const double avatar = headW() * 32 / 320;
    user_head_image_->setFrame({10, y, avatar, avatar});
    const double line13 = metrics.lineHeight(user_name_label_->font());
    user_name_label_->setFrame({18 + avatar, y, w - 28 - avatar, line13});
    time_label_->setFrame({18 + avatar, y + line13, w - 28 - avatar, avatar - line13});
    y += avatar + 10;
    const double bodyHeight = metrics.measure(body_label_->text(), body_label_->font(), w - 20).height;
    body_label_->setFrame({10, y, w - 20, bodyHeight});
    y += bodyHeight + 10;
    collectionview_->setFrame({10, y, w - 20, stripHeight_});
    if (stripHeight_ > 0) y += stripHeight_ + 10;
    layoutButtons(y, w);
    const double barHeight = headW() * 40 / 320;
    allButton_->setFrame({0, bounds().height() - barHeight, w, barHeight});
}

// Another member's question.

std::shared_ptr<QuestionDetailOtherHeadView> QuestionDetailOtherHeadView::create(
    const pf::Rect& frame, std::shared_ptr<ZqvQuestionListModel> question) {
    auto header = std::make_shared<QuestionDetailOtherHeadView>(frame, std::move(question));
    header->wire();
    header->attentionButton_->addTarget(header, &QuestionDetailOtherHeadView::actionButtonDidClicked,
                                        pf::ControlEvents::TouchUpInside);
    header->commentButton_->addTarget(header, &QuestionDetailOtherHeadView::commentButtonClicked,
                                      pf::ControlEvents::TouchUpInside);
    return header;
}

QuestionDetailOtherHeadView::QuestionDetailOtherHeadView(const pf::Rect& frame,
                                                         std::shared_ptr<ZqvQuestionListModel> question)
    : QuestionDetailHeadView(frame, question) {
    attentionButton_ = roundedButton("focusButton");
    attentionButton_->layer().borderWidth = 1;
    attentionButton_->layer().borderColor = kHeadRed;
    commentButton_ = roundedButton("answerButton");
    commentButton_->setTitle(kAnswerTitle, pf::ControlState::Normal);
    commentButton_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    commentButton_->backgroundColor = kHeadRed;
    closeBtn_ = roundedButton("closedBadge");
    closeBtn_->layer().borderWidth = 1;
    closeBtn_->layer().borderColor = kHeadGrey;
    closeBtn_->setTitleColor(kHeadGrey, pf::ControlState::Normal);
    closeBtn_->setTitle("已关闭", pf::ControlState::Normal);
    closeBtn_->userInteractionEnabled = false;
    addSubview(attentionButton_);
    addSubview(commentButton_);
    addSubview(closeBtn_);
    const bool closed = question && question->state == "0";
    closeBtn_->hidden = !closed;
    attentionButton_->hidden = closed;
    commentButton_->hidden = closed;
    setFacusButtonStatus(question ? question->focusState : std::string());
}

void QuestionDetailOtherHeadView::setFacusButtonStatus(const std::string& state) {
    focusStatus_ = state;
    const bool following = !state.empty() && state != "0";
    attentionButton_->setTitle(following ? "取消关注" : "关注", pf::ControlState::Normal);
    attentionButton_->setTitleColor(following ? pf::Color::white() : kHeadRed, pf::ControlState::Normal);
    attentionButton_->backgroundColor = following ? kHeadRed : pf::Color::white();
}

double QuestionDetailOtherHeadView::buttonsHeight() const { return 30; }

void QuestionDetailOtherHeadView::layoutButtons(double top, double width) {
    const double buttonWidth = (width - 30) / 2;
    attentionButton_->setFrame({10, top, buttonWidth, 30});
    commentButton_->setFrame({20 + buttonWidth, top, buttonWidth, 30});
    closeBtn_->setFrame({10, top, 80, 30});
}

void QuestionDetailOtherHeadView::actionButtonDidClicked() {
    if (auto d = delegate_.lock()) d->questionOtherHeadViewDidClicked(*this, focusStatus_);
}

void QuestionDetailOtherHeadView::commentButtonClicked() {
    pf::Analytics::shared().event("answer_question");
    if (commentHandle_) commentHandle_(*this);
}

// The asker's own question.

std::shared_ptr<QuestionDetailMyHeadView> QuestionDetailMyHeadView::create(const pf::Rect& frame,
                                                                           std::shared_ptr<ZqvQuestionListModel> question) {
    auto header = std::make_shared<QuestionDetailMyHeadView>(frame, std::move(question));
    header->wire();
    header->attentionButton_->addTarget(header, &QuestionDetailMyHeadView::actionButtonDidClicked,
                                        pf::ControlEvents::TouchUpInside);
    header->closeQuestionButton_->addTarget(header, &QuestionDetailMyHeadView::closeQuestionButtonDidClicked,
                                            pf::ControlEvents::TouchUpInside);
    return header;
}

QuestionDetailMyHeadView::QuestionDetailMyHeadView(const pf::Rect& frame, std::shared_ptr<ZqvQuestionListModel> question)
    : QuestionDetailHeadView(frame, question) {
    attentionButton_ = roundedButton("editButton");
    attentionButton_->setTitle(kEditTitle, pf::ControlState::Normal);
    attentionButton_->setTitleColor(pf::Color::white(), pf::ControlState::Normal);
    attentionButton_->backgroundColor = kHeadRed;
    closeQuestionButton_ = roundedButton("closeQuestionButton");
    closeQuestionButton_->layer().borderWidth = 1;
    closeQuestionButton_->layer().borderColor = kHeadGrey;
    closeQuestionButton_->setTitleColor(kHeadGrey, pf::ControlState::Normal);
    addSubview(attentionButton_);
    addSubview(closeQuestionButton_);
    const bool closed = !question || Amounts::leadingInteger(question->state) == 0;
    attentionButton_->hidden = closed;
    closeQuestionButton_->setTitle(closed ? "已关闭" : "关闭问题", pf::ControlState::Normal);
    closeQuestionButton_->setEnabled(!closed);
    if (question && question->existBestAnswer == "1") {
        attentionButton_->hidden = true;
        closeQuestionButton_->hidden = true;
    }
}

double QuestionDetailMyHeadView::buttonsHeight() const { return closeQuestionButton_->hidden ? 0 : 30; }

void QuestionDetailMyHeadView::layoutButtons(double top, double width) {
    const double buttonWidth = (width - 30) / 2;
    attentionButton_->setFrame({10, top, buttonWidth, buttonsHeight()});
    closeQuestionButton_->setFrame({20 + buttonWidth, top, buttonWidth, buttonsHeight()});
}

std::vector<std::shared_ptr<pf::Image>> QuestionDetailMyHeadView::photosArray() const {
    std::vector<std::shared_ptr<pf::Image>> images;
    const long count = collectionview()->numberOfItemsInSection(0);
    for (long i = 0; i < count; ++i) {
        auto cell = std::dynamic_pointer_cast<ZQQuestionImageCell>(collectionview()->cellForItemAtIndexPath({0, i}));
        if (cell && cell->photo_image()->image()) images.push_back(cell->photo_image()->image());
    }
    return images;
}

void QuestionDetailMyHeadView::actionButtonDidClicked() {
    if (auto d = delegate_.lock()) d->questionMyHeadViewEditButtonDidClicked(*this);
}

void QuestionDetailMyHeadView::closeQuestionButtonDidClicked() {
    if (auto d = delegate_.lock()) d->questionMyHeadViewCloseQuestionButtonDidClicked(*this);
}
