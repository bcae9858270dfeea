#include "hotel/orders/PCMHotailDInfoTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "platform/controllers/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

std::shared_ptr<pf::Label> roomRowLabel(pf::View& parent, double size, const std::string& text = "",
                                        const pf::Color& color = pf::Color::rgb255(51, 51, 51)) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(pf::Font::system(size + DisplayHelpers::fontStepForScreen()));
    label->setTextColor(color);
    label->setText(text);
    parent.addSubview(label);
    return label;
}

std::shared_ptr<pf::Button> roomRowButton(pf::View& parent, const char* title) {
    auto button = pf::Button::create();
    button->setTitle(title, pf::ControlState::Normal);
    button->setTitleColor(pf::Color::rgb255(66, 193, 234), pf::ControlState::Normal);
    button->titleLabel()->setFont(pf::Font::system(13 + DisplayHelpers::fontStepForScreen()));
    parent.addSubview(button);
    return button;
}

}  // namespace

std::shared_ptr<PCMHotailDInfoTableViewCell> PCMHotailDInfoTableViewCell::createHotailDInfoTableViewCell() {
    auto cell = std::make_shared<PCMHotailDInfoTableViewCell>();
    cell->wire();
    return cell;
}

PCMHotailDInfoTableViewCell::PCMHotailDInfoTableViewCell() {
    auto& content = *contentView();
    const pf::Color grey = pf::Color::rgb255(102, 102, 102);
    roomTitleLable = roomRowLabel(content, 14);
    hotailDateLable = roomRowLabel(content, 13);
    room_number = roomRowLabel(content, 13);
    bedTypeLabel = roomRowLabel(content, 13);
    haveBreakFast = roomRowLabel(content, 13);
    kuandaiLabel = roomRowLabel(content, 13, "宽带:", grey);
    kuandaiType = roomRowLabel(content, 13);
    hotelPersonLabel = roomRowLabel(content, 13, "入住人:", grey);
    hotelPersonLabel->numberOfLines = 2;
    hotailPerson = roomRowLabel(content, 13);
    hotailPerson->numberOfLines = 2;
    contactPerson = roomRowLabel(content, 13, "联系人:", grey);
    contactPersonLabel = roomRowLabel(content, 13);
    line_view = std::make_shared<pf::View>();
    line_view->backgroundColor = pf::Color::rgb255(217, 217, 217);
    content.addSubview(line_view);
    detailBtn = roomRowButton(content, kDayDetailTitle);
    roomBtn = roomRowButton(content, kRoomDetailTitle);
    kuandai_width = pf::Screen::main().bounds().size.width * 153 / 320;
}

void PCMHotailDInfoTableViewCell::wire() {
    auto self = sharedSelf(this);
    detailBtn->addTarget(self, &PCMHotailDInfoTableViewCell::datedetailClick, pf::ControlEvents::TouchUpInside);
    roomBtn->addTarget(self, &PCMHotailDInfoTableViewCell::roomDetialBtn, pf::ControlEvents::TouchUpInside);
}

void PCMHotailDInfoTableViewCell::setBed(const std::string& bed) {
    breakfast_width = bed.empty() ? 0 : 7;
    setNeedsLayout();
}

void PCMHotailDInfoTableViewCell::datedetailClick() {
    if (auto d = delegate_.lock()) d->daydetailFareDelegateClick();
}

void PCMHotailDInfoTableViewCell::roomDetialBtn() {
    if (auto d = delegate_.lock()) d->showRoomDetial();
}

void PCMHotailDInfoTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = bounds().width(), h = bounds().height();
    const double line13 = room_number->font().size * 1.2, line14 = roomTitleLable->font().size * 1.2;
    const auto& metrics = pf::TextMetrics::current();
    double y = 10;
    roomTitleLable->setFrame(pf::Rect(10, y, w - 100, line14));
    roomBtn->setFrame(pf::Rect(w - 90, y - 5, 80, line14 + 10));
    y += line14 + 10;
    hotailDateLable->setFrame(pf::Rect(10, y, w / 2, line13));
    detailBtn->setFrame(pf::Rect(w - 90, y - 5, 80, line13 + 10));
    y += line13 + 10;
    room_number->setFrame(pf::Rect(10, y, w / 2 - 10, line13));
    const double bedWidth = metrics.measure(bedTypeLabel->text(), bedTypeLabel->font()).width;
    bedTypeLabel->setFrame(pf::Rect(w / 2, y, bedWidth, line13));
    haveBreakFast->setFrame(pf::Rect(bedTypeLabel->frame().maxX() + breakfast_width, y,
                                     w - bedTypeLabel->frame().maxX() - breakfast_width - 10, line13));
    y += line13 + 10;
    const double row = w / 320 * 40 / 2;
    kuandaiLabel->setFrame(pf::Rect(10, y, w - kuandai_width - 20, line13));
    kuandaiType->setFrame(pf::Rect(w - kuandai_width - 10, y, kuandai_width, line13));
    y += line13 + row;
    const double guests =
        std::min(metrics.measure(hotailPerson->text(), hotailPerson->font(), w - kuandai_width - 10, 2).height, 1000.0);
    hotelPersonLabel->setFrame(pf::Rect(10, y, w - kuandai_width - 20, line13));
    hotailPerson->setFrame(pf::Rect(w - kuandai_width - 10, y, kuandai_width, std::max(guests, line13)));
    y += std::max(guests, line13) + row;
    contactPerson->setFrame(pf::Rect(10, y, w - kuandai_width - 20, line13));
    contactPersonLabel->setFrame(pf::Rect(w - kuandai_width - 10, y, kuandai_width, line13));
    line_view->setFrame(pf::Rect(0, h - 1, w, 1));
}
