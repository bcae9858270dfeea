#include "friends/FriendRowViews.h"

#include "platform/lists/TableViewCell.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace FriendRowViews {

void styleRow(pf::TableViewCell& cell) {
    cell.selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell.backgroundColor = pf::Color::white();
}

std::shared_ptr<pf::ImageView> roundPhoto() {
    auto photo = std::make_shared<pf::ImageView>();
    photo->layer().cornerRadius = 19;
    photo->clipsToBounds = true;
    return photo;
}

std::shared_ptr<pf::Label> nameLabel() {
    auto name = std::make_shared<pf::Label>();
    name->setTextColor(pf::Color::rgb255(51, 51, 51));
    return name;
}

}  // namespace FriendRowViews
