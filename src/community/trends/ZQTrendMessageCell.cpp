#include "community/trends/ZQTrendMessageCell.h"

#include "core/DisplayHelpers.h"
#include "core/ImageCommon.h"
#include "platform/controllers/Screen.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/ImageLoader.h"

namespace {

pf::Font messageRowFont(double base, bool bold = false) {
    const double size = base + DisplayHelpers::fontStepForScreen();
    return bold ? pf::Font::boldSystem(size) : pf::Font::system(size);
}

}  // namespace

std::shared_ptr<ZQTrendMessageCell> ZQTrendMessageCell::zQTrendMessageCellWithTableView(pf::TableView& tableView) {
    if (auto cell = std::dynamic_pointer_cast<ZQTrendMessageCell>(tableView.dequeueReusableCell(kReuseIdentifier))) {
        return cell;
    }
    return create();
}

std::shared_ptr<ZQTrendMessageCell> ZQTrendMessageCell::create() {
    auto cell = std::make_shared<ZQTrendMessageCell>();
    cell->iconButton_->addTarget(cell, &ZQTrendMessageCell::iconTapped, pf::ControlEvents::TouchUpInside);
    return cell;
}

ZQTrendMessageCell::ZQTrendMessageCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    const pf::Color grey = pf::Color::rgb255(105, 105, 105);
    icon_ = std::make_shared<pf::ImageView>(pf::Image::named("set_news"));
    icon_->clipsToBounds = true;
    contentView()->addSubview(icon_);
    iconButton_ = pf::Button::create();
    iconButton_->accessibilityLabel = "头像";
    contentView()->addSubview(iconButton_);
    userName_ = std::make_shared<pf::Label>();
    userName_->setFont(messageRowFont(14, true));
    userName_->setTextColor(grey);
    contentView()->addSubview(userName_);
    content_ = std::make_shared<pf::Label>();
    content_->numberOfLines = 0;
    content_->setFont(messageRowFont(15));
    content_->setTextColor(grey);
    contentView()->addSubview(content_);
    date_ = std::make_shared<pf::Label>();
    date_->setFont(messageRowFont(13));
    date_->setTextColor(pf::Color::rgb255(153, 153, 153));
    contentView()->addSubview(date_);
    image_ = std::make_shared<pf::ImageView>();
    contentView()->addSubview(image_);
    lineView_ = std::make_shared<pf::View>();
    lineView_->backgroundColor = pf::Color::rgb255(217, 217, 217);
    contentView()->addSubview(lineView_);
    dateHeight_ = pf::TextMetrics::current().lineHeight(messageRowFont(13));
}

void ZQTrendMessageCell::setTrendMessageModel(std::shared_ptr<ZQTrendMessageModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    pf::ImageLoader::shared().setImage(icon_, model_->headportrait, "set_news");
    userName_->setText(model_->shownName());
    content_->setAttributedText(model_->attrFrontContent);
    date_->setText(model_->createDate);
    const std::string picture = model_->pictureAddress();
    image_->hidden = picture.empty();
    if (!picture.empty()) {
        pf::ImageLoader::shared().setImage(image_, picture,
                                           ImageCommon::imageWithColor(pf::Color::rgb255(229, 229, 229)));
    }
    setNeedsLayout();
}

void ZQTrendMessageCell::iconTapped() {
    if (enterToPersonalCenter && model_) enterToPersonalCenter(model_);
}

void ZQTrendMessageCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    if (!model_) return;
    const double w = DisplayHelpers::screenWidth();
    const double iconW = w / 320 * 34;
    const double labelWidth = w - 40 - iconW - 60;
    icon_->setFrame({10, 10, iconW, iconW});
    icon_->layer().cornerRadius = iconW / 2;
    iconButton_->setFrame(icon_->frame());
    userName_->setFrame({icon_->frame().maxX() + 10, 10, labelWidth, iconW});
    content_->setFrame({userName_->frame().minX(), userName_->frame().maxY(), labelWidth, model_->contentHeight});
    date_->setFrame({content_->frame().minX(), content_->frame().maxY() + 5, labelWidth, dateHeight_});
    image_->setFrame({w - 10 - 60, (date_->frame().maxY() + 10 - 60) / 2, 60, 60});
    lineView_->setFrame({0, date_->frame().maxY() + 9, w, 1 / pf::Screen::main().scale()});
}
