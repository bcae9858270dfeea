#include "community/trends/TrendsDetailCell.h"

#include "core/DisplayHelpers.h"
#include "platform/controllers/Screen.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"

namespace {

std::shared_ptr<pf::Label> commentLabel(const pf::Font& font, double grey) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(font);
    label->setTextColor(pf::Color::white(grey / 255));
    return label;
}

}  // namespace

std::shared_ptr<TrendsDetailCell> TrendsDetailCell::trendsDetailCellWithTableView(pf::TableView& tableView) {
    if (auto cell = std::dynamic_pointer_cast<TrendsDetailCell>(tableView.dequeueReusableCell(kReuseIdentifier))) return cell;
    return create();
}

std::shared_ptr<TrendsDetailCell> TrendsDetailCell::create() {
    auto cell = std::make_shared<TrendsDetailCell>();
    cell->iconButton_->addTarget(cell, &TrendsDetailCell::iconTapAction, pf::ControlEvents::TouchUpInside);
    return cell;
}

TrendsDetailCell::TrendsDetailCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    const int step = DisplayHelpers::fontStepForScreen();
    icon_ = std::make_shared<pf::ImageView>(pf::Image::named("set_news"));
    icon_->clipsToBounds = true;
    contentView()->addSubview(icon_);
    iconButton_ = pf::Button::create();
    iconButton_->accessibilityLabel = "头像";
    contentView()->addSubview(iconButton_);
    user_name_label_ = commentLabel(pf::Font::boldSystem(14 + step), 26);
    contentView()->addSubview(user_name_label_);
    time_label_ = commentLabel(pf::Font::system(12 + step), 105);
    contentView()->addSubview(time_label_);
    body_label_ = commentLabel(pf::Font::system(14 + step), 76);
    body_label_->numberOfLines = 0;
    contentView()->addSubview(body_label_);
    lineView_ = std::make_shared<pf::View>();
    lineView_->backgroundColor = pf::Color::white(217.0 / 255);
    contentView()->addSubview(lineView_);
}

void TrendsDetailCell::setDetialModel(std::shared_ptr<ZQTrendsDetialModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    user_name_label_->setText(model_->shownName());
    time_label_->setText(model_->createDate);
    body_label_->setAttributedText(model_->attrCommentContent);
    pf::ImageLoader::shared().setImage(icon_, model_->headportrait, "set_news");
    setNeedsLayout();
}

void TrendsDetailCell::iconTapAction() {
    if (iconClick) iconClick();
}

void TrendsDetailCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    if (!model_) return;
    const double w = DisplayHelpers::screenWidth();
    const double iw = w / 320 * 34;
    const double labelWidth = w - 30 - iw;
    icon_->setFrame({10, 10, iw, iw});
    icon_->layer().cornerRadius = iw / 2;
    iconButton_->setFrame(icon_->frame());
    user_name_label_->setFrame({icon_->frame().maxX() + 10, 10, labelWidth, iw});
    time_label_->setFrame({w - 10 - model_->time_labelWidth, 10, model_->time_labelWidth, iw});
    body_label_->setFrame({user_name_label_->frame().minX(), user_name_label_->frame().maxY() + 6, labelWidth,
                           model_->contentHeight});
    lineView_->setFrame({0, body_label_->frame().maxY() + 10, w, 1 / pf::Screen::main().scale()});
}
