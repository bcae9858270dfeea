#include "hotel/HotelDetailWriteSwitchTableViewCell.h"

#include "core/DisplayHelpers.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextMetrics.h"

HotelDetailWriteSwitchTableViewCell::HotelDetailWriteSwitchTableViewCell()
    : pf::TableViewCell(pf::TableViewCellStyle::Default, kIdentifier) {
    const int k = DisplayHelpers::fontStepForScreen();
    selectionStyle = pf::TableViewCellSelectionStyle::None;
    title_ = std::make_shared<pf::Label>();
    title_->setFont(pf::Font::system(14 + k));
    title_->setTextColor(pf::Color::black());
    detailTitle_ = std::make_shared<pf::Label>();
    detailTitle_->setFont(pf::Font::system(12 + k));
    detailTitle_->setTextColor(pf::Color::rgb255(75, 75, 75));
    detailTitle_->hidden = true;
    detailTitle_->accessibilityIdentifier = "switchDetail";
    switchBtn_ = std::make_shared<pf::Switch>();
    lineView_ = std::make_shared<pf::View>();
    lineView_->backgroundColor = pf::Color::rgb255(219, 219, 219);
    contentView()->addSubview(title_);
    contentView()->addSubview(detailTitle_);
    contentView()->addSubview(switchBtn_);
    contentView()->addSubview(lineView_);
}

std::shared_ptr<HotelDetailWriteSwitchTableViewCell>
HotelDetailWriteSwitchTableViewCell::hotelDetailWriteSwitchTableViewCellWithTableView(pf::TableView& tableView) {
    if (auto reused = std::dynamic_pointer_cast<HotelDetailWriteSwitchTableViewCell>(tableView.dequeueReusableCell(kIdentifier))) {
        return reused;
    }
    auto cell = std::make_shared<HotelDetailWriteSwitchTableViewCell>();
    cell->switchBtn_->addTarget(std::weak_ptr<HotelDetailWriteSwitchTableViewCell>(cell),
                                &HotelDetailWriteSwitchTableViewCell::switchChanged, pf::ControlEvents::ValueChanged);
    return cell;
}

void HotelDetailWriteSwitchTableViewCell::setTitleWithString(const std::string& text) {
    title_->setText(text);
    setNeedsLayout();
}

void HotelDetailWriteSwitchTableViewCell::setDetailTitleWithString(const std::string& amount) {
    const std::string lead = "可抵";
    pf::AttributedString text(lead + "¥" + amount + "元");
    text.addForegroundColor(pf::Color::rgb255(253, 55, 96),
                            pf::Range{pf::AttributedString(lead).length(), pf::AttributedString("¥" + amount).length()});
    detailTitle_->setAttributedText(text);
    detailTitle_->hidden = false;
    setNeedsLayout();
}

double HotelDetailWriteSwitchTableViewCell::returnWidthWithString(const std::string& text, double fontSize) {
    return pf::TextMetrics::current()
        .measure(text, pf::Font::system(fontSize + DisplayHelpers::fontStepForScreen()), pf::TextMetrics::kUnlimited, 1)
        .width;
}

void HotelDetailWriteSwitchTableViewCell::switchChanged() {
    if (switchBtnClick) {
        auto block = switchBtnClick;
        block(switchBtn_->isOn());
    }
}

void HotelDetailWriteSwitchTableViewCell::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = contentView()->bounds().width();
    const double h = contentView()->bounds().height();
    lineView_->setFrame(pf::Rect(10, 0, w - 10, 1));
    title_->setFrame(pf::Rect(10, 0, returnWidthWithString(title_->text(), 14), h));
    switchBtn_->setFrame(pf::Rect(w - 10 - 51, (h - 31) / 2, 51, 31));
    const double x = title_->frame().maxX();
    detailTitle_->setFrame(pf::Rect(x, 0, switchBtn_->frame().x() - 10 - x, h));
}
