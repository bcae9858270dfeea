#include "messages/SystemChatCell.h"

#include "core/DisplayHelpers.h"
#include "core/ImageCommon.h"
#include "core/QRVEmotion.h"
#include "messages/MessageModel.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"

namespace {

constexpr double kChatLeft = 12, kChatGap = 10, kChatDot = 8, kChatDayWidth = 90;
const pf::Color kChatDotColour = pf::Color::rgb255(253, 55, 96);

double widthScale() { return pf::Screen::main().bounds().width() / 320; }

}  // namespace

SystemChatCell::SystemChatCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {}

std::shared_ptr<SystemChatCell> SystemChatCell::create() {
    auto cell = std::make_shared<SystemChatCell>();
    const int step = DisplayHelpers::fontStepForScreen();
    const double W = pf::Screen::main().bounds().width();
    const double side = widthScale() * 50, row = rowHeight();
    const double textX = kChatLeft + side + kChatGap;

    cell->iconImage_ = std::make_shared<pf::ImageView>(pf::Rect{kChatLeft, (row - side) / 2, side, side});
    cell->iconImage_->layer().cornerRadius = side / 2;
    cell->iconImage_->clipsToBounds = true;
    cell->iconImage_->userInteractionEnabled = true;
    cell->headerButton_ = pf::Button::create();
    cell->headerButton_->setFrame({0, 0, side, side});
    cell->headerButton_->setTitle("", pf::ControlState::Normal);
    cell->headerButton_->backgroundColor = pf::Color::clear();
    cell->headerButton_->layer().cornerRadius = side / 2;
    cell->headerButton_->setBackgroundImage(ImageCommon::imageWithColor(pf::Color::white(0.5, 0.5)),
                                            pf::ControlState::Highlighted);
    cell->iconImage_->addSubview(cell->headerButton_);

    cell->titleLabel_ = std::make_shared<pf::Label>(pf::Rect{textX, row / 2 - 24, W - textX - kChatDayWidth - kChatLeft, 22});
    cell->titleLabel_->setFont(pf::Font::system(17 + step));
    cell->timeLabel_ = std::make_shared<pf::Label>(pf::Rect{W - kChatDayWidth - kChatLeft, row / 2 - 22, kChatDayWidth, 18});
    cell->timeLabel_->setFont(pf::Font::system(12 + step));
    cell->timeLabel_->setTextColor(pf::Color::lightGray());
    cell->timeLabel_->setTextAlignment(pf::TextAlignment::Right);
    cell->contentLabel_ = std::make_shared<pf::Label>(pf::Rect{textX, row / 2 + 4, W - textX - kChatLeft, 20});
    cell->contentLabel_->setFont(pf::Font::system(14 + step));
    cell->contentLabel_->setTextColor(pf::Color::gray());
    cell->pointLabel_ = std::make_shared<pf::Label>(pf::Rect{kChatLeft + side - kChatDot, (row - side) / 2, kChatDot, kChatDot});
    cell->pointLabel_->backgroundColor = kChatDotColour;
    cell->pointLabel_->layer().cornerRadius = 4;
    cell->pointLabel_->clipsToBounds = true;
    for (const auto& v : {std::static_pointer_cast<pf::View>(cell->iconImage_), std::static_pointer_cast<pf::View>(cell->titleLabel_),
                          std::static_pointer_cast<pf::View>(cell->timeLabel_), std::static_pointer_cast<pf::View>(cell->contentLabel_),
                          std::static_pointer_cast<pf::View>(cell->pointLabel_)}) {
        cell->contentView()->addSubview(v);
    }
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->separatorInset = {0, 0, 0, 0};
    return cell;
}

double SystemChatCell::rowHeight() { return widthScale() * 70; }

void SystemChatCell::setContact(const MessageModel& contact) {
    pf::ImageLoader::shared().setImage(iconImage_, contact.headImgUrl, kPlaceholderImage);
    titleLabel_->setText(contact.name);
    contentLabel_->setAttributedText(Utility::emotionStrWithString(contact.lastMessage));
    timeLabel_->setText(contact.day());
    pointLabel_->hidden = contact.newMsgAmount == 0;
}
