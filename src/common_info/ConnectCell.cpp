#include "common_info/ConnectCell.h"

#include "core/DisplayHelpers.h"
#include "platform/ui/Label.h"

std::shared_ptr<ConnectCell> ConnectCell::create() { return std::make_shared<ConnectCell>(); }

ConnectCell::ConnectCell() : pf::TableViewCell(pf::TableViewCellStyle::Default, kReuseIdentifier) {
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    const auto font = pf::Font::system(14 + DisplayHelpers::fontStepForScreen());
    auto label = [&](const pf::Color& colour) {
        auto l = std::make_shared<pf::Label>();
        l->setFont(font);
        l->setTextColor(colour);
        contentView()->addSubview(l);
        return l;
    };
    name_state = label(pf::Color::rgb255(128, 128, 128));
    name_state->setText(kNameCaption);
    name_label = label(pf::Color::black());
    typelabel = label(pf::Color::rgb255(128, 128, 128));
    number_ID_label = label(pf::Color::rgb255(128, 128, 128));
}

void ConnectCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const pf::Rect b = contentView()->bounds();
    const double half = b.height() / 2;
    name_state->setFrame({15, 0, 40, half});
    name_label->setFrame({60, 0, b.width() - 75, half});
    typelabel->setFrame({15, half, 90, half});
    number_ID_label->setFrame({110, half, b.width() - 125, half});
}
