#include "community/companions/ZQCommentTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "core/QRVEmotion.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/ImageLoader.h"

namespace {

pf::Font commentRowFont(double base) { return pf::Font::system(base + DisplayHelpers::fontStepForScreen()); }

pf::AttributedString commentRowBody(const ZQCommentMessageModel& comment) {
    return QRVEmotion::qrvEmotionString("  " + comment.content);
}

double commentRowAvatar() { return DisplayHelpers::screenWidth() / 320 * 30; }

}  // namespace

std::shared_ptr<ZQCommentTableViewCell> ZQCommentTableViewCell::cellWithTableView(pf::TableView& tableView) {
    if (auto cell = std::dynamic_pointer_cast<ZQCommentTableViewCell>(tableView.dequeueReusableCell(kReuseIdentifier))) {
        return cell;
    }
    return create();
}

std::shared_ptr<ZQCommentTableViewCell> ZQCommentTableViewCell::create() {
    auto cell = std::make_shared<ZQCommentTableViewCell>();
    cell->headButton_->addTarget(cell, &ZQCommentTableViewCell::headTapped, pf::ControlEvents::TouchUpInside);
    return cell;
}

ZQCommentTableViewCell::ZQCommentTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    user_head_image_ = std::make_shared<pf::ImageView>(pf::Image::named("set_news"));
    user_head_image_->clipsToBounds = true;
    contentView()->addSubview(user_head_image_);
    headButton_ = pf::Button::create();
    headButton_->accessibilityLabel = "头像";
    contentView()->addSubview(headButton_);
    user_name_label_ = std::make_shared<pf::Label>();
    user_name_label_->setFont(commentRowFont(14));
    user_name_label_->setTextColor(pf::Color::rgb255(26, 26, 26));
    contentView()->addSubview(user_name_label_);
    user_time_label_ = std::make_shared<pf::Label>();
    user_time_label_->setFont(commentRowFont(12));
    user_time_label_->setTextColor(pf::Color::rgb255(153, 153, 153));
    user_time_label_->setTextAlignment(pf::TextAlignment::Right);
    contentView()->addSubview(user_time_label_);
    body_label_ = std::make_shared<pf::Label>();
    body_label_->setFont(commentRowFont(14));
    body_label_->setTextColor(pf::Color::rgb255(76, 76, 76));
    body_label_->numberOfLines = 0;
    contentView()->addSubview(body_label_);
}

double ZQCommentTableViewCell::heightForComment(const ZQCommentMessageModel& comment) {
    const double w = DisplayHelpers::screenWidth();
    const double text = pf::TextMetrics::current().measure(commentRowBody(comment), commentRowFont(14), w - 40).height;
    return commentRowAvatar() + 31 + text;
}

void ZQCommentTableViewCell::setSubModel(std::shared_ptr<ZQCommentMessageModel> model) {
    subModel_ = std::move(model);
    if (!subModel_) return;
    pf::ImageLoader::shared().setImage(user_head_image_, subModel_->headUrl, "set_news");
    user_time_label_->setText(subModel_->createTime());
    user_name_label_->setText(subModel_->shownName());
    body_label_->setAttributedText(commentRowBody(*subModel_));
    setNeedsLayout();
}

void ZQCommentTableViewCell::headIconDidClicked(HeadClick block) {
    if (block) clickHeadIcon_ = std::move(block);
}

void ZQCommentTableViewCell::headTapped() {
    if (clickHeadIcon_) clickHeadIcon_(*this, subModel_);
}

void ZQCommentTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = DisplayHelpers::screenWidth();
    const double side = commentRowAvatar();
    user_head_image_->setFrame({10, 10, side, side});
    user_head_image_->layer().cornerRadius = side / 2;
    headButton_->setFrame(user_head_image_->frame());
    user_time_label_->setFrame({w - 110, 10, 100, side});
    user_name_label_->setFrame({side + 20, 10, w - side - 140, side});
    const double top = 10 + side + 11;
    body_label_->setFrame({20, top, w - 40, contentView()->bounds().height() - top - 10});
}
