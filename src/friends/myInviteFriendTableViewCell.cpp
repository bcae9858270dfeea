#include "friends/myInviteFriendTableViewCell.h"

#include <algorithm>

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "friends/FriendRowViews.h"
#include "friends/InviteFriendListModel.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"
#include "platform/vendor/ImageLoader.h"

void myInviteFriendTableViewCell::registerIn(pf::TableView& tableView) {
    tableView.registerClass(kReuseIdentifier, [] { return std::make_shared<myInviteFriendTableViewCell>(); });
}

myInviteFriendTableViewCell::myInviteFriendTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    FriendRowViews::styleRow(*this);
    photoImage_ = FriendRowViews::roundPhoto();
    name_ = FriendRowViews::nameLabel();
    finishTime_ = std::make_shared<pf::Label>();
    finishTime_->setTextAlignment(pf::TextAlignment::Right);
    finishTime_->setTextColor(pf::Color::hex(0xFD3760));
    score_ = std::make_shared<pf::Label>();
    score_->setTextAlignment(pf::TextAlignment::Right);
    score_->setTextColor(pf::Color::rgb255(51, 51, 51));
    for (const auto& v : std::vector<std::shared_ptr<pf::View>>{photoImage_, name_, finishTime_, score_}) {
        contentView()->addSubview(v);
    }
}

void myInviteFriendTableViewCell::fill(const InviteFriendListModel& friendRecord) {
    pf::ImageLoader::shared().setImage(photoImage_, friendRecord.headportrait, FriendRowViews::kPhotoPlaceholder);
    name_->setText(friendRecord.displayName());
    finishTime_->setText("返还积分活动结束还有" + friendRecord.activityTime + "天");
    score_->setText(pf::format("本月已经帮我赚了%ld积分", Amounts::integerValue(friendRecord.monthScore)));
    setNeedsLayout();
}

void myInviteFriendTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const int step = DisplayHelpers::fontStepForScreen();
    name_->setFont(pf::Font::system(14 + step));
    finishTime_->setFont(pf::Font::boldSystem(12 + step));
    score_->setFont(pf::Font::boldSystem(12 + step));
    const pf::Rect b = contentView()->bounds();
    photoImage_->setFrame({10, (b.height() - 38) / 2, 38, 38});
    // The days and the points take the width of the longer of the two, up to 58 % of the row; the
    // name has the rest.
    const pf::TextMetrics& metrics = pf::TextMetrics::current();
    const double right = std::min(b.width() * 0.58, std::max(metrics.widthOf(finishTime_->text(), finishTime_->font()),
                                                             metrics.widthOf(score_->text(), score_->font())) +
                                                        2);
    name_->setFrame({56, 0, b.width() - right - 66, b.height()});
    finishTime_->setFrame({b.width() - right - 10, b.height() / 2 - 16, right, 16});
    score_->setFrame({b.width() - right - 10, b.height() / 2, right, 16});
}
