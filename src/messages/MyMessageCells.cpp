#include "messages/MyMessageCells.h"

#include <algorithm>

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

constexpr double kPictureSide = 44, kRowPictureX = 12, kRowTextX = 70, kRightInset = 12, kDateWidth = 90;
const pf::Color kAccent = pf::Color::rgb255(253, 55, 96);

std::shared_ptr<pf::ImageView> roundPicture(pf::TableViewCell& cell) {
    auto picture = std::make_shared<pf::ImageView>();
    picture->layer().cornerRadius = 22;
    picture->clipsToBounds = true;
    cell.contentView()->addSubview(picture);
    return picture;
}

std::shared_ptr<pf::Label> rowLabel(pf::TableViewCell& cell, double size, pf::Color colour = pf::Color::black()) {
    auto text = std::make_shared<pf::Label>();
    text->setFont(pf::Font::system(size + DisplayHelpers::fontStepForScreen()));
    text->setTextColor(colour);
    cell.contentView()->addSubview(text);
    return text;
}

std::shared_ptr<pf::Label> dot(pf::TableViewCell& cell, double radius) {
    auto circle = std::make_shared<pf::Label>();
    circle->backgroundColor = kAccent;
    circle->layer().cornerRadius = radius;
    circle->clipsToBounds = true;
    cell.contentView()->addSubview(circle);
    return circle;
}

void placePicture(pf::ImageView& picture) { picture.setFrame({kRowPictureX, 10, kPictureSide, kPictureSide}); }

}  // namespace

MyMessageTableViewCell::MyMessageTableViewCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    productImageView = roundPicture(*this);
    productTitle = rowLabel(*this, 16);
    productContent = rowLabel(*this, 14, pf::Color::gray());
    showdate = rowLabel(*this, 12, pf::Color::lightGray());
    showdate->setTextAlignment(pf::TextAlignment::Right);
    messageCount = dot(*this, 8);
    messageCount->setTextColor(pf::Color::white());
    messageCount->setFont(pf::Font::system(9 + DisplayHelpers::fontStepForScreen()));
    messageCount->setTextAlignment(pf::TextAlignment::Center);
    selectionStyle = pf::TableViewCellSelectionStyle::None;
}

void MyMessageTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double W = contentView()->bounds().width();
    placePicture(*productImageView);
    productTitle->setFrame({kRowTextX, 10, W - kRowTextX - kDateWidth - kRightInset, 22});
    showdate->setFrame({W - kDateWidth - kRightInset, 10, kDateWidth, 18});
    productContent->setFrame({kRowTextX, 34, W - kRowTextX - kRightInset - 24, 20});
    messageCount->setFrame({W - kRightInset - 16, 36, 16, 16});
}

MyMessagePublicTableViewCell::MyMessagePublicTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    iconImageView = roundPicture(*this);
    userNameLabel = rowLabel(*this, 16);
    easyTitleLabel = rowLabel(*this, 14);
    easyContentLabel = rowLabel(*this, 14, pf::Color::gray());
    dateLabel = rowLabel(*this, 12, pf::Color::lightGray());
    dateLabel->setTextAlignment(pf::TextAlignment::Right);
    messagecircle = dot(*this, 5);
    selectionStyle = pf::TableViewCellSelectionStyle::None;
}

void MyMessagePublicTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double W = contentView()->bounds().width();
    placePicture(*iconImageView);
    messagecircle->setFrame({kRowPictureX + kPictureSide - 8, 10, 10, 10});
    userNameLabel->setFrame({kRowTextX, 10, W - kRowTextX - kDateWidth - kRightInset, 22});
    dateLabel->setFrame({W - kDateWidth - kRightInset, 10, kDateWidth, 18});
    easyTitleLabel->setFrame({kRowTextX, 34, W - kRowTextX - kRightInset, 20});
    easyContentLabel->setFrame({kRowTextX, 56, W - kRowTextX - kRightInset, 20});
}

SysMessageTableViewCell::SysMessageTableViewCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    productIconImg = roundPicture(*this);
    productTitle = rowLabel(*this, 16);
    pinglunLabel = rowLabel(*this, 14, kAccent);
    pinglunLabel->setText("评论");
    pinglunTitle = rowLabel(*this, 14);
    pinglunContent = rowLabel(*this, 14, pf::Color::gray());
    dateLabel = rowLabel(*this, 12, pf::Color::lightGray());
    dateLabel->setTextAlignment(pf::TextAlignment::Right);
    circleLabel = dot(*this, 5);
    selectionStyle = pf::TableViewCellSelectionStyle::None;
}

void SysMessageTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double W = contentView()->bounds().width();
    placePicture(*productIconImg);
    circleLabel->setFrame({kRowPictureX + kPictureSide - 8, 10, 10, 10});
    productTitle->setFrame({kRowTextX, 10, W - kRowTextX - kDateWidth - kRightInset, 22});
    dateLabel->setFrame({W - kDateWidth - kRightInset, 10, kDateWidth, 18});
    pinglunLabel->setFrame({kRowTextX, 34, 40, 20});
    pinglunTitle->setFrame({kRowTextX + 40, 34, W - kRowTextX - 40 - kRightInset, 20});
    pinglunContent->setFrame({kRowTextX, 58, W - kRowTextX - kRightInset, 20});
}

SystemPersonalCell::SystemPersonalCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    iconImage = std::make_shared<pf::ImageView>();
    contentView()->addSubview(iconImage);
    nameLabel = rowLabel(*this, 16);
    pointLabel = dot(*this, 2);
    pointLabel->setTextColor(pf::Color::white());
    pointLabel->setTextAlignment(pf::TextAlignment::Center);
}

void SystemPersonalCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double W = contentView()->bounds().width();
    const double H = contentView()->bounds().height();
    iconImage->setFrame({kRowPictureX, (H - 30) / 2, 30, 30});
    const double badgeHeight = 20;
    const double side =
        std::max(badgeHeight, pf::TextMetrics::current().widthOf(pointLabel->text(), pf::Font::system(14)) + 4);
    pointLabel->setFrame({W - kRightInset - side, (H - side) / 2, side, side});
    pointLabel->layer().cornerRadius = 2;
    pointLabel->hidden = Amounts::leadingInteger(pointLabel->text()) == 0;
    nameLabel->setFrame({kRowPictureX + 40, 0, std::max(0.0, pointLabel->frame().x() - kRowPictureX - 48), H});
}
