#include "common_info/ConnectFriendCell.h"

#include "core/DisplayHelpers.h"
#include "platform/ui/Label.h"

std::shared_ptr<ConnectFriendCell> ConnectFriendCell::create() { return std::make_shared<ConnectFriendCell>(); }

ConnectFriendCell::ConnectFriendCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    const auto font = pf::Font::system(14 + DisplayHelpers::fontStepForScreen());
    auto label = [&](const pf::Color& colour, const char* text) {
        auto l = std::make_shared<pf::Label>();
        l->setFont(font);
        l->setTextColor(colour);
        l->setText(text);
        contentView()->addSubview(l);
        return l;
    };
    name_state = label(pf::Color::rgb255(128, 128, 128), kNameCaption);
    name_label = label(pf::Color::black(), "");
    phone_state = label(pf::Color::rgb255(128, 128, 128), kPhoneCaption);
    phone_label = label(pf::Color::rgb255(128, 128, 128), "");
}

void ConnectFriendCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    const double half = b.height() / 2;
    name_state->setFrame({15, 0, 40, half});
    name_label->setFrame({60, 0, b.width() - 75, half});
    phone_state->setFrame({15, half, 40, half});
    phone_label->setFrame({60, half, b.width() - 75, half});
}
