#include "hotel/orders/PCMHotailTicketTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Label.h"

namespace {

std::shared_ptr<pf::Label> ticketRowLabel(pf::View& parent, const std::string& text, const pf::Color& color) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(pf::Font::system(13 + DisplayHelpers::fontStepForScreen()));
    label->setTextColor(color);
    label->setText(text);
    parent.addSubview(label);
    return label;
}

}  // namespace

std::shared_ptr<PCMHotailTicketTableViewCell> PCMHotailTicketTableViewCell::createHotailTicketTableViewCell() {
    return std::make_shared<PCMHotailTicketTableViewCell>();
}

PCMHotailTicketTableViewCell::PCMHotailTicketTableViewCell() {
    auto& content = *contentView();
    const pf::Color grey = pf::Color::rgb255(102, 102, 102), dark = pf::Color::rgb255(51, 51, 51);
    hotelSure = ticketRowLabel(content, "订单号:", grey);
    hotailSureLabel = ticketRowLabel(content, "", dark);
    fapiaoLabel = ticketRowLabel(content, "发票:", grey);
    fapiao = ticketRowLabel(content, "如需发票请向酒店前台索取", dark);
    otherrequireLabel = ticketRowLabel(content, "特殊要求:", grey);
    teBieLabel = ticketRowLabel(content, "无", dark);
    const double w = pf::Screen::main().bounds().size.width;
    hotail_width = w * 153 / 320;
    height = w / 320 * 40;
}

void PCMHotailTicketTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = bounds().width();
    pf::Label* captions[] = {hotelSure.get(), fapiaoLabel.get(), otherrequireLabel.get()};
    pf::Label* values[] = {hotailSureLabel.get(), fapiao.get(), teBieLabel.get()};
    for (int i = 0; i < 3; ++i) {
        const double y = 11 + i * height;
        captions[i]->setFrame(pf::Rect(10, y, w - hotail_width - 20, height));
        values[i]->setFrame(pf::Rect(w - hotail_width - 10, y, hotail_width, height));
    }
}
