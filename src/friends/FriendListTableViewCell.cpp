#include "friends/FriendListTableViewCell.h"

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "friends/ZqvFriendListModel.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/ImageLoader.h"

namespace {

constexpr const char* kAvatarPlaceholder = "set_news";
const pf::Color kButtonBorder = pf::Color::rgb255(200, 200, 200);
const pf::Color kButtonTitle = pf::Color::rgb255(102, 102, 102);
const pf::Color kBadge = pf::Color::rgb255(253, 55, 96);
const pf::Color kNameColour = pf::Color::rgb255(51, 51, 51);

pf::Font badgeFont() { return pf::Font::boldSystem(10 + DisplayHelpers::fontStepForScreen()); }

}  // namespace

std::shared_ptr<FriendListTableViewCell> FriendListTableViewCell::create() {
    auto cell = std::make_shared<FriendListTableViewCell>();
    cell->cancelButton_->addTarget(std::weak_ptr<FriendListTableViewCell>(cell), &FriendListTableViewCell::cancle,
                                   pf::ControlEvents::TouchUpInside);
    return cell;
}

void FriendListTableViewCell::registerIn(pf::TableView& tableView) {
    tableView.registerClass(kReuseIdentifier, [] { return FriendListTableViewCell::create(); });
}

FriendListTableViewCell::FriendListTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    backgroundColor = pf::Color::white();
    headImageView_ = std::make_shared<pf::ImageView>();
    headImageView_->layer().cornerRadius = 20;
    headImageView_->clipsToBounds = true;
    titleLabel_ = std::make_shared<pf::Label>();
    titleLabel_->setFont(pf::Font::system(15 + DisplayHelpers::fontStepForScreen()));
    titleLabel_->setTextColor(kNameColour);
    sexImage_ = std::make_shared<pf::ImageView>();
    rankView_ = std::make_shared<pf::View>();
    rankView_->backgroundColor = kBadge;
    rankView_->layer().cornerRadius = 3;
    rankLabel_ = std::make_shared<pf::Label>();
    rankLabel_->setFont(badgeFont());
    rankLabel_->setTextColor(pf::Color::white());
    rankLabel_->setTextAlignment(pf::TextAlignment::Center);
    rankView_->addSubview(rankLabel_);
    cancelButton_ = pf::Button::create();
    cancelButton_->layer().borderWidth = 1;
    cancelButton_->layer().borderColor = kButtonBorder;
    cancelButton_->layer().cornerRadius = 3;
    cancelButton_->clipsToBounds = true;
    cancelButton_->titleLabel()->setFont(pf::Font::system(13));
    cancelButton_->setTitleColor(kButtonTitle, pf::ControlState::Normal);
    for (const auto& v : std::vector<std::shared_ptr<pf::View>>{headImageView_, titleLabel_, sexImage_, rankView_,
                                                                 cancelButton_}) {
        contentView()->addSubview(v);
    }
}

std::string FriendListTableViewCell::buttonTitle(const std::string& focusState) {
    if (focusState == "1") return "互相关注";
    if (focusState == "2") return "取消关注";
    return "关注";
}

void FriendListTableViewCell::fill(const ZqvFriendListModel& row, long index, bool buttonShown) {
    pf::ImageLoader::shared().setImage(headImageView_, row.headportrait, kAvatarPlaceholder);
    titleLabel_->setText(row.userName);
    sexImage_->setImage(pf::Image::named(row.sex == "0" ? "medal_nan" : "medal_nv"));
    setrankLabelWithNSString(pf::format("%ld", Amounts::leadingInteger(row.mrgrade) % 1000));
    cancelButton_->setTitle(buttonTitle(row.focusState), pf::ControlState::Normal);
    cancelButton_->tag = index + kFirstTag;
    cancelButton_->hidden = !buttonShown;
    accessibilityIdentifier = "friendRow" + std::to_string(index);
    setNeedsLayout();
}

void FriendListTableViewCell::setrankLabelWithNSString(const std::string& text) {
    if (text.empty()) return;
    rankLabel_->setText(text);
    rankViewWidth_ = pf::TextMetrics::current().measure(text, pf::Font::system(10), 20).width + 15;
    setNeedsLayout();
}

void FriendListTableViewCell::cancle(pf::Button& sender) {
    if (auto d = delegate.lock()) d->cancleAttentionFriendIndex(sender.tag);
}

void FriendListTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    headImageView_->setFrame({15, (b.height() - 40) / 2, 40, 40});
    const double nameX = 65;
    const double buttonWidth = 70;
    cancelButton_->setFrame({b.width() - buttonWidth - 15, (b.height() - 28) / 2, buttonWidth, 28});
    const double nameWidth = std::max(0.0, cancelButton_->frame().x() - nameX - 10);
    titleLabel_->setFrame({nameX, 14, nameWidth, 20});
    sexImage_->setFrame({nameX, 40, 14, 14});
    rankView_->setFrame({nameX + 20, 40, rankViewWidth_, 14});
    rankLabel_->setFrame({0, 0, rankViewWidth_, 14});
}
