#include "community/questions/QuestionAnswerCell.h"

#include <limits>

#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/ImageLoader.h"
#include "widgets/ProgressOverlayPCM.h"

namespace {

pf::Font answerFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }
double answerLine(double base) { return pf::TextMetrics::current().lineHeight(answerFont(base)); }
double answerAvatarSide() { return DisplayHelpers::screenWidth() * 30 / 320; }

}  // namespace

std::shared_ptr<QuestionAnswerCell> QuestionAnswerCell::create() {
    auto cell = std::make_shared<QuestionAnswerCell>();
    std::weak_ptr<QuestionAnswerCell> weak = cell;
    cell->user_head_image_->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto c = weak.lock()) c->run(c->clickHeadIcon_);
    }));
    cell->body_label_->addGestureRecognizer(std::make_shared<pf::TapGestureRecognizer>([weak](pf::GestureRecognizer&) {
        if (auto c = weak.lock()) c->run(c->answerLabelClick_);
    }));
    cell->number_button_->addTarget(cell, &QuestionAnswerCell::likeButtonDidClicked, pf::ControlEvents::TouchUpInside);
    cell->subCommentButton_->addTarget(cell, &QuestionAnswerCell::subCommentButtonDidClicked,
                                       pf::ControlEvents::TouchUpInside);
    cell->commentAnswerBtn_->addTarget(cell, &QuestionAnswerCell::commentButtonDidClicked,
                                       pf::ControlEvents::TouchUpInside);
    return cell;
}

void QuestionAnswerCell::registerIn(pf::TableView& tableView) {
    tableView.registerClass(kReuseIdentifier, [] { return QuestionAnswerCell::create(); });
}

QuestionAnswerCell::QuestionAnswerCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    const double side = answerAvatarSide();
    user_head_image_ = std::make_shared<pf::ImageView>(pf::Image::named(kAvatarPlaceholder));
    user_head_image_->layer().cornerRadius = side / 2;
    user_head_image_->clipsToBounds = true;
    user_head_image_->userInteractionEnabled = true;
    user_head_image_->accessibilityLabel = "头像";

    body_label_ = std::make_shared<pf::Label>();
    body_label_->setFont(answerFont(13));
    body_label_->setTextColor(pf::Color::rgb255(76, 76, 76));
    body_label_->numberOfLines = 0;
    body_label_->userInteractionEnabled = true;
    user_name_label_ = std::make_shared<pf::Label>();
    user_name_label_->setFont(answerFont(13));
    user_name_label_->setTextColor(pf::Color::rgb255(26, 26, 26));
    user_time_label_ = std::make_shared<pf::Label>();
    user_time_label_->setFont(answerFont(12));
    user_time_label_->setTextColor(pf::Color::rgb255(153, 153, 153));

    number_button_ = pf::Button::create();
    number_button_->titleLabel()->setFont(answerFont(12));
    number_button_->imageEdgeInsets = {0, -8, 0, 0};
    number_button_->accessibilityIdentifier = "upvote";

    line_allView_ = std::make_shared<pf::View>();
    line_allView_->backgroundColor = pf::Color::rgb255(243, 243, 243);
    line_allView_->hidden = true;
    lineView_ = std::make_shared<pf::View>();
    lineView_->backgroundColor = pf::Color::rgb255(243, 243, 243);

    subCommentButton_ = pf::Button::create();
    subCommentButton_->backgroundColor = pf::Color::rgb255(236, 236, 236);
    subCommentButton_->setTitleColor(pf::Color::rgb255(255, 55, 96), pf::ControlState::Normal);
    subCommentButton_->contentHorizontalAlignment = pf::ContentHorizontalAlignment::Left;
    subCommentButton_->contentEdgeInsets = {0, 10, 0, 0};
    subCommentButton_->titleLabel()->setFont(answerFont(13));
    subCommentButton_->layer().cornerRadius = 3;
    subCommentButton_->clipsToBounds = true;
    subCommentButton_->accessibilityIdentifier = "subComments";
    arrowImage_ = std::make_shared<pf::ImageView>(pf::Image::named(kArrowImage));

    bestAnswerButton_ = std::make_shared<pf::ImageView>(pf::Image::named(kBestBadgeImage));
    bestAnswerButton_->hidden = true;
    commentAnswerBtn_ = pf::Button::create();
    commentAnswerBtn_->contentMode = pf::ContentMode::Center;
    commentAnswerBtn_->accessibilityIdentifier = "bestAnswerButton";

    for (const auto& v : std::vector<std::shared_ptr<pf::View>>{
             line_allView_, lineView_, user_head_image_, user_name_label_, user_time_label_, bestAnswerButton_,
             body_label_, number_button_, commentAnswerBtn_, subCommentButton_, arrowImage_}) {
        contentView()->addSubview(v);
    }
}

bool QuestionAnswerCell::viewerIsAsker() const {
    return questionModel_ && questionModel_->memberId == GlobalUtils::getMemberId();
}

void QuestionAnswerCell::setModel(std::shared_ptr<ZQQuestionAnswerListModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    commentAnswerBtn_->hidden = !((viewerIsAsker() && !isHaveBeatAnswer_) || model_->isBest());
    pf::ImageLoader::shared().setImage(user_head_image_, model_->headportrait, kAvatarPlaceholder);
    user_name_label_->setText(model_->userName().value_or(""));
    user_time_label_->setText(model_->answerDate().value_or(""));
    body_label_->setText(model_->answerContent);
    const bool comments = !model_->awList.empty();
    subCommentButton_->hidden = !comments;
    arrowImage_->hidden = !comments;
    subCommentButton_->setTitle(comments ? pf::format("%zd条评论", model_->awList.size()) : kNoComments,
                                pf::ControlState::Normal);
    setBestButtonHandleWithStatus(model_->bestAnswer);
    setupvoteStatus(model_->upvoteState, model_->upvoteNums);
    setNeedsLayout();
}

void QuestionAnswerCell::setBestButtonHandleWithStatus(long bestAnswer) {
    bestAnswerButton_->hidden = bestAnswer != 1;
    commentAnswerBtn_->setImage(pf::Image::named(bestAnswer == 1 ? kBestSelectedImage : kBestImage),
                                pf::ControlState::Normal);
    setNeedsLayout();
}

void QuestionAnswerCell::setupvoteStatus(const std::string& state, const std::string& count) {
    const bool upvoted = state != "0";
    number_button_->setTitle(count, pf::ControlState::Normal);
    number_button_->setTitleColor(upvoted ? pf::Color::rgb255(240, 60, 70) : pf::Color::rgb255(128, 128, 128),
                                  pf::ControlState::Normal);
    number_button_->setImage(pf::Image::named(upvoted ? kUpvoteImage : kNotUpvotedImage), pf::ControlState::Normal);
    number_button_->backgroundColor = pf::Color::clear();
}

void QuestionAnswerCell::run(const Block& block) {
    if (block && model_) block(*this, model_);
}

void QuestionAnswerCell::likeButtonDidClicked() {
    if (auto d = delegate_.lock()) d->questionAnswerCellUpvoteButtonDidClicked(*this);
}

void QuestionAnswerCell::subCommentButtonDidClicked() { run(subCommenHandle_); }

void QuestionAnswerCell::commentButtonDidClicked() {
    if (!viewerIsAsker()) return;
    if (isHaveBeatAnswer_) {
        ProgressOverlayPCM::showError(kAlreadyChosen);
        return;
    }
    pf::AlertView::create("提示", kConfirmMessage, sharedSelf(this), "取消", {"确定"})->show();
}

void QuestionAnswerCell::clickedButtonAtIndex(pf::AlertView&, long index) {
    if (index == 1) run(bestAnswerBtnClickBlock_);
}

std::shared_ptr<pf::Label> QuestionAnswerCell::upLabel() {
    if (auto label = upLabel_.lock()) return label;
    layoutIfNeeded();
    auto label = std::make_shared<pf::Label>();
    label->setText("+ 1");
    label->setTextColor(pf::Color::rgb255(255, 55, 39));
    label->setTextAlignment(pf::TextAlignment::Center);
    label->setFont(answerFont(12));
    label->hidden = true;
    label->backgroundColor = pf::Color::clear();
    const double m = pf::TextMetrics::current()
                         .measure("+ 1", label->font(), std::numeric_limits<double>::max())
                         .width;
    const pf::Rect button = number_button_->frame();
    makeViewM_ = (button.height() - m) / 2;
    label->setFrame({button.minX(), button.minY() - makeViewM_, button.width(), m});
    contentView()->addSubview(label);
    upLabel_ = label;
    return label;
}

void QuestionAnswerCell::dropUpLabel() {
    if (auto label = upLabel_.lock()) label->removeFromSuperview();
    upLabel_.reset();
}

void QuestionAnswerCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    const double w = b.width();
    const double side = answerAvatarSide();
    const double textX = 10 + side + 11;
    line_allView_->setFrame({0, 0, w, 1});
    lineView_->setFrame({textX, 0, w - textX, 1});
    user_head_image_->setFrame({10, 8, side, side});
    number_button_->setFrame({w - 70, 8, 60, side});
    user_name_label_->setFrame({textX, 8, w - textX - 80, answerLine(13)});
    user_time_label_->setFrame({textX, 8 + side - answerLine(12), w - textX - 80, answerLine(12)});
    double y = 8 + side;
    const bool best = model_ && model_->isBest();
    bestAnswerButton_->setFrame({textX, y + (best ? 10.0 : 0.0), 80, best ? 28.0 : 0.0});
    y = bestAnswerButton_->frame().maxY() + 8;
    const double bodyHeight = pf::TextMetrics::current().measure(body_label_->text(), body_label_->font(), w - 61).height;
    body_label_->setFrame({textX, y, w - 61, bodyHeight});
    y += bodyHeight + 4;
    commentAnswerBtn_->setFrame({w - 40, y, 30, 22});
    subCommentButton_->setFrame({textX, y + 26, w - textX - 10, 30});
    arrowImage_->setFrame({w - 26, y + 35, 12, 12});
}
