#include "friends/myHoneyFriendTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "friends/FriendRowViews.h"
#include "friends/InviteFriendListModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/vendor/ImageLoader.h"

namespace {

using FriendRowViews::kPhotoPlaceholder;
const pf::Color kButtonColour = pf::Color::hex(0xEB3760);

}  // namespace

std::shared_ptr<myHoneyFriendTableViewCell> myHoneyFriendTableViewCell::create() {
    auto cell = std::make_shared<myHoneyFriendTableViewCell>();
    cell->button_->addTarget(std::weak_ptr<myHoneyFriendTableViewCell>(cell), &myHoneyFriendTableViewCell::buttonClick,
                             pf::ControlEvents::TouchUpInside);
    return cell;
}

void myHoneyFriendTableViewCell::registerIn(pf::TableView& tableView) {
    tableView.registerClass(kReuseIdentifier, [] { return myHoneyFriendTableViewCell::create(); });
}

myHoneyFriendTableViewCell::myHoneyFriendTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    FriendRowViews::styleRow(*this);
    photoImage_ = FriendRowViews::roundPhoto();
    name_ = FriendRowViews::nameLabel();
    remindLabel_ = std::make_shared<pf::Label>();
    remindLabel_->setText(kRemind);
    remindLabel_->setTextColor(pf::Color::rgb255(102, 102, 102));
    button_ = pf::Button::create();
    button_->setTitleColor(kButtonColour, pf::ControlState::Normal);
    button_->layer().borderWidth = 1;
    button_->layer().borderColor = kButtonColour;
    button_->layer().cornerRadius = 3;
    button_->accessibilityIdentifier = "honeyFriendButton";
    for (const auto& v : std::vector<std::shared_ptr<pf::View>>{photoImage_, name_, remindLabel_, button_}) {
        contentView()->addSubview(v);
    }
}

void myHoneyFriendTableViewCell::fill(const InviteFriendListModel* friendRecord, long row) {
    const bool bound = friendRecord != nullptr;
    photoImage_->hidden = !bound;
    name_->hidden = !bound;
    remindLabel_->hidden = bound;
    if (bound) {
        if (friendRecord->headportrait.empty()) {
            pf::ImageLoader::shared().cancel(photoImage_);
            photoImage_->setImage(pf::Image::named(kPhotoPlaceholder));
        } else {
            pf::ImageLoader::shared().setImage(photoImage_, friendRecord->headportrait, kPhotoPlaceholder);
        }
        name_->setText(friendRecord->displayName());
    }
    button_->setTitle(bound ? kUnbindTitle : kAddTitle, pf::ControlState::Normal);
    button_->tag = row * 2 + (bound ? 1 : 0);
    setNeedsLayout();
}

void myHoneyFriendTableViewCell::buttonClick(pf::Button& sender) {
    if (auto d = delegate.lock()) d->myHoneyFriend(*this, sender);
}

void myHoneyFriendTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const int step = DisplayHelpers::fontStepForScreen();
    remindLabel_->setFont(pf::Font::system(14 + step));
    name_->setFont(pf::Font::system(14 + step));
    button_->titleLabel()->setFont(pf::Font::system(12 + step));
    const pf::Rect b = contentView()->bounds();
    photoImage_->setFrame({10, (b.height() - 38) / 2, 38, 38});
    const double buttonWidth = 70;
    button_->setFrame({b.width() - buttonWidth - 10, (b.height() - 26) / 2, buttonWidth, 26});
    const double textWidth = std::max(0.0, button_->frame().x() - 66);
    name_->setFrame({56, 0, textWidth, b.height()});
    remindLabel_->setFrame({10, 0, button_->frame().x() - 20, b.height()});
}
