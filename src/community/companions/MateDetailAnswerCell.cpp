#include "community/companions/MateDetailAnswerCell.h"

#include "community/companions/ZQCommentMessageModel.h"
#include "core/DisplayHelpers.h"
#include "core/QRVEmotion.h"
#include "platform/controllers/Screen.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"

namespace {

pf::Font answerCellFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }

}  // namespace

std::shared_ptr<MateDetailAnswerCell> MateDetailAnswerCell::cellWithTableView(pf::TableView& tableView) {
    if (auto cell = std::dynamic_pointer_cast<MateDetailAnswerCell>(tableView.dequeueReusableCell(kReuseIdentifier))) {
        return cell;
    }
    return create();
}

std::shared_ptr<MateDetailAnswerCell> MateDetailAnswerCell::create() {
    auto cell = std::make_shared<MateDetailAnswerCell>();
    cell->userButton_->addTarget(cell, &MateDetailAnswerCell::gotoUserDetailMessage, pf::ControlEvents::TouchUpInside);
    return cell;
}

MateDetailAnswerCell::MateDetailAnswerCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    user_image = std::make_shared<pf::ImageView>(pf::Image::named("set_news"));
    user_image->clipsToBounds = true;
    contentView()->addSubview(user_image);
    user_name = std::make_shared<pf::Label>();
    user_name->setFont(answerCellFont(14));
    user_name->setTextColor(pf::Color::rgb255(26, 26, 26));
    contentView()->addSubview(user_name);
    // The commenter: over the avatar and the name.
    userButton_ = pf::Button::create();
    userButton_->accessibilityLabel = "头像";
    contentView()->addSubview(userButton_);
    submit_time = std::make_shared<pf::Label>();
    submit_time->setFont(answerCellFont(12));
    submit_time->setTextColor(pf::Color::rgb255(153, 153, 153));
    submit_time->setTextAlignment(pf::TextAlignment::Right);
    contentView()->addSubview(submit_time);
    body_label = std::make_shared<pf::Label>();
    body_label->setFont(answerCellFont(13));
    body_label->setTextColor(pf::Color::rgb255(76, 76, 76));
    body_label->numberOfLines = 0;
    contentView()->addSubview(body_label);
    lineView_ = std::make_shared<pf::View>();
    lineView_->backgroundColor = pf::Color::rgb255(217, 217, 217);
    contentView()->addSubview(lineView_);
}

void MateDetailAnswerCell::setComment(const ZQCommentMessageModel& comment, const std::string& placeholderImage) {
    body_label->setAttributedText(QRVEmotion::qrvEmotionString(comment.content));
    pf::ImageLoader::shared().setImage(user_image, comment.headUrl, placeholderImage);
    submit_time->setText(comment.createTime());
    user_name->setText(comment.shownName());
    memberId = comment.memberId;
    setNeedsLayout();
}

void MateDetailAnswerCell::gotoUserDetailMessage() {
    if (selectTitlecClickBack_ && !memberId.empty()) selectTitlecClickBack_(memberId);
}

void MateDetailAnswerCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = DisplayHelpers::screenWidth();
    const double side = w / 320 * 30;
    const double height = contentView()->bounds().height();
    const double hairline = 1 / pf::Screen::main().scale();
    // The separator runs along the top of the row.
    lineView_->setFrame({line_view_left, 0, w - line_view_left - line_view_trailing, hairline});
    user_image->setFrame({10, 10, side, side});
    user_image->layer().cornerRadius = side / 2;
    user_name->setFrame({side + 20, 10, w - side - 140, side});
    userButton_->setFrame({10, 10, user_name->frame().maxX() - 10, side});
    submit_time->setFrame({w - 110, 10, 100, side});
    const double top = 10 + side + 8;
    body_label->setFrame({side + 20, top, w - side - 30, std::max(0.0, height - top - 10)});
}
