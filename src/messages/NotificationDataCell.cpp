#include "messages/NotificationDataCell.h"

#include <cmath>

#include "core/DisplayHelpers.h"
#include "messages/MessengerDefaults.h"
#include "messages/NotificationDataFrameModel.h"
#include "messages/NotificationDataModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"

NotificationDataCell::NotificationDataCell(pf::TableViewCellStyle style, std::string reuseIdentifier)
    : pf::TableViewCell(style, std::move(reuseIdentifier)) {
    const int step = DisplayHelpers::fontStepForScreen();
    timeLabel_ = std::make_shared<pf::Label>();
    timeLabel_->setFont(pf::Font::system(12 + step));
    timeLabel_->setTextColor(pf::Color::lightGray());
    timeLabel_->setTextAlignment(pf::TextAlignment::Center);
    iconView_ = std::make_shared<pf::ImageView>();
    iconView_->clipsToBounds = true;
    iconView_->userInteractionEnabled = true;
    iconView_->accessibilityIdentifier = "avatar";
    nameLabel_ = std::make_shared<pf::Label>();
    nameLabel_->setFont(pf::Font::system(11));
    nameLabel_->setTextColor(pf::Color::lightGray());
    nameLabel_->setTextAlignment(pf::TextAlignment::Center);
    contentBtn_ = pf::Button::create();
    contentBtn_->titleLabel()->setFont(pf::Font::system(14 + step));
    contentBtn_->titleLabel()->numberOfLines = 0;
    contentBtn_->setTitleColor(pf::Color::black(), pf::ControlState::Normal);
    contentBtn_->adjustsImageWhenHighlighted = false;
    backgroundColor = pf::Color::clear();
    for (const auto& v : {std::static_pointer_cast<pf::View>(timeLabel_), std::static_pointer_cast<pf::View>(iconView_),
                          std::static_pointer_cast<pf::View>(contentBtn_), std::static_pointer_cast<pf::View>(nameLabel_)}) {
        contentView()->addSubview(v);
    }
}

void NotificationDataCell::setFrameModel(std::shared_ptr<NotificationDataFrameModel> frameModel) {
    frameModel_ = std::move(frameModel);
    if (!frameModel_ || !frameModel_->dataModel()) return;
    const NotificationDataModel& m = *frameModel_->dataModel();
    const bool messenger = m.isMessengerRecord();
    const bool left = m.type == 1;

    timeLabel_->setText(m.ntfCreatTime);
    timeLabel_->setFrame(frameModel_->timeFrame());

    if (messenger && left) {
        MessengerDefaults::showMessengerPicture(iconView_);
    } else if (messenger) {
        MessengerDefaults::showOwnPicture(iconView_);
    } else {
        pf::ImageLoader::shared().setImage(iconView_, m.ntfReceive, MessengerDefaults::kPlaceholderImage);
    }
    iconView_->setFrame(frameModel_->iconFrame());
    iconView_->layer().cornerRadius = frameModel_->iconFrame().height() / 2;

    if (messenger) {
        nameLabel_->setText(left ? MessengerDefaults::storedOr(MessengerDefaults::kSystemNickNameKey,
                                                               MessengerDefaults::kDefaultSystemNickName)
                                 : MessengerDefaults::storedOr(MessengerDefaults::kOneselfNickNameKey,
                                                               MessengerDefaults::kDefaultOneselfNickName));
    } else {
        nameLabel_->setText(m.ntfPushTime);
    }
    nameLabel_->setFrame(frameModel_->nameFrame());

    contentBtn_->setFrame(frameModel_->contentFrame());
    if (auto bubble = pf::Image::named(left ? kLeftBubbleImage : kRightBubbleImage)) {
        const double capX = std::floor(bubble->size().width / 2), capY = std::floor(bubble->size().height / 2);
        contentBtn_->setBackgroundImage(bubble->resizable({capY, capX, capY, capX}), pf::ControlState::Normal);
    }
}
