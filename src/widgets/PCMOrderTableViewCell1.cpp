#include "widgets/PCMOrderTableViewCell1.h"

#include "core/Amounts.h"
#include "core/DisplayHelpers.h"
#include "core/SharedSelf.h"
#include "core/orders/PCMOrderListModel.h"
#include "platform/controllers/Screen.h"
#include "platform/foundation/Calendar.h"
#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/Strings.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMetrics.h"

namespace {

double orderRowScale() { return pf::Screen::main().bounds().size.width / 320; }

struct OrderRowStatus {
    int code;
    const char* text;
    const char* icon;
};
constexpr OrderRowStatus kOrderRowStatuses[] = {
    {1, "待支付", "checkIn2"},  {2, "已支付", "checkIn1"},   {3, "已预订", "checkIn1"},
    {6, "退订失败", "checkIn2"}, {8, "已取消", "checkIn0"},   {9, "", "checkIn1"},
    {13, "已完成", "checkIn1"}, {19, "预订失败", "checkIn2"}, {20, "未入住", "checkIn0"},
    {21, "退款中", "checkIn0"}, {22, "已退款", "checkIn1"},
};

const OrderRowStatus* orderRowStatus(const std::string& code) {
    const long value = Amounts::leadingInteger(code);
    for (const auto& s : kOrderRowStatuses) {
        if (s.code == value) return &s;
    }
    return nullptr;
}

std::shared_ptr<pf::Label> orderRowLabel(const std::shared_ptr<pf::View>& parent, double size, bool bold = false) {
    auto label = std::make_shared<pf::Label>();
    label->setFont(bold ? pf::Font::boldSystem(size + DisplayHelpers::fontStepForScreen())
                        : pf::Font::system(size + DisplayHelpers::fontStepForScreen()));
    label->setTextColor(pf::Color::rgb255(51, 51, 51));
    label->userInteractionEnabled = false;
    parent->addSubview(label);
    return label;
}

std::shared_ptr<pf::Button> orderRowButton(const std::shared_ptr<pf::View>& parent, const char* title,
                                           const pf::Color& background, const pf::Color& text) {
    auto button = pf::Button::create();
    button->setTitle(title, pf::ControlState::Normal);
    button->setTitleColor(text, pf::ControlState::Normal);
    button->titleLabel()->setFont(pf::Font::system(15 + DisplayHelpers::fontStepForScreen()));
    button->backgroundColor = background;
    parent->addSubview(button);
    return button;
}

}  // namespace

PCMOrderTableViewCell1::PCMOrderTableViewCell1(const std::string& reuseIdentifier)
    : pf::TableViewCell(pf::TableViewCellStyle::Default, reuseIdentifier) {}

std::shared_ptr<PCMOrderTableViewCell1> PCMOrderTableViewCell1::cellToTableView(pf::TableView& tableView) {
    auto cell = std::dynamic_pointer_cast<PCMOrderTableViewCell1>(tableView.dequeueReusableCell(kIdentifier));
    if (!cell) {
        tableView.registerClass(kIdentifier, [] {
            auto made = std::make_shared<PCMOrderTableViewCell1>(kIdentifier);
            made->build();
            return made;
        });
        cell = std::dynamic_pointer_cast<PCMOrderTableViewCell1>(tableView.dequeueReusableCell(kIdentifier));
    }
    if (!cell) return nullptr;
    cell->backgroundColor = pf::Color::clear();
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    return cell;
}

void PCMOrderTableViewCell1::build() {
    auto self = sharedSelf(this);
    auto content = contentView();
    card_ = std::make_shared<pf::View>();
    card_->backgroundColor = pf::Color::white();
    content->addSubview(card_);

    hotelLogoView = std::make_shared<pf::ImageView>();
    hotelLogoView->contentMode = pf::ContentMode::ScaleAspectFit;
    card_->addSubview(hotelLogoView);
    hotelNameLab = orderRowLabel(card_, 16);
    checkInStatusView = std::make_shared<pf::ImageView>();
    checkInStatusView->contentMode = pf::ContentMode::ScaleAspectFit;
    card_->addSubview(checkInStatusView);
    orderStatusBtn = pf::Button::create();
    orderStatusBtn->titleLabel()->setFont(pf::Font::system(16));
    orderStatusBtn->setTitleColor(pf::Color::rgb255(240, 60, 70), pf::ControlState::Normal);
    orderStatusBtn->userInteractionEnabled = false;
    card_->addSubview(orderStatusBtn);

    auto in = orderRowLabel(card_, 14);
    in->setText("入住");
    in->setTextColor(pf::Color::rgb255(153, 153, 153));
    inlabel = in;
    auto out = orderRowLabel(card_, 14);
    out->setText("离店");
    out->setTextColor(pf::Color::rgb255(153, 153, 153));
    outlabel = out;
    checkInLab = orderRowLabel(card_, 16);
    checkOutLab = orderRowLabel(card_, 16);

    roomTypeNameLab = orderRowLabel(card_, 17);
    auto total = orderRowLabel(card_, 17);
    total->setText("总价");
    check_inlabel = total;
    roomTypePriceLab = orderRowLabel(card_, 17);
    roomTypePriceLab->setTextColor(pf::Color::rgb255(240, 60, 70));

    auto remove = orderRowButton(card_, kDeleteTitle, pf::Color::clear(), pf::Color::rgb255(102, 102, 102));
    remove->layer().borderWidth = 0.5;
    remove->layer().borderColor = pf::Color::rgb255(189, 189, 189);
    remove->layer().cornerRadius = 3;
    remove->addTarget(self, &PCMOrderTableViewCell1::deleteButtonClick, pf::ControlEvents::TouchUpInside);
    deleteBtn = remove;

    payingBg = std::make_shared<pf::ImageView>();
    payingBg->backgroundColor = pf::Color::rgb255(243, 243, 243);
    card_->addSubview(payingBg);
    cancelBtn = orderRowButton(card_, kCancelTitle, pf::Color::white(), pf::Color::rgb255(102, 102, 102));
    cancelBtn->addTarget(self, &PCMOrderTableViewCell1::cancelOrderClick, pf::ControlEvents::TouchUpInside);
    payBtn = orderRowButton(card_, kPayTitle, pf::Color::rgb255(253, 55, 96), pf::Color::white());
    payBtn->addTarget(self, &PCMOrderTableViewCell1::payClick, pf::ControlEvents::TouchUpInside);
    payingBg->hidden = cancelBtn->hidden = payBtn->hidden = true;
}

bool PCMOrderTableViewCell1::payControlsShown() const { return payBtn && !payBtn->hidden; }

std::string PCMOrderTableViewCell1::statusText(const std::string& code) {
    const auto* s = orderRowStatus(code);
    return s ? s->text : "";
}

std::string PCMOrderTableViewCell1::statusIcon(const std::string& code) {
    const auto* s = orderRowStatus(code);
    return s ? s->icon : "";
}

std::string PCMOrderTableViewCell1::stringWithWeek(int weekday) {
    static const char* const kNames[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
    return weekday >= 1 && weekday <= 7 ? kNames[weekday - 1] : "";
}

std::string PCMOrderTableViewCell1::stringWithLogo(const std::string& chainName) {
    if (pf::hasPrefix(chainName, "锦澜")) return "hotelLog";
    if (pf::hasPrefix(chainName, "澜帆酒店")) return "hotelLog1";
    return "";
}

std::string PCMOrderTableViewCell1::dayText(const std::string& date) {
    auto parsed = pf::DateFormatter::parse(date, "yyyy-MM-dd");
    if (!parsed) return "";
    auto c = pf::Calendar::current().components(*parsed);
    return pf::format("%02d月%02d日 %s", c.month, c.day, stringWithWeek(c.weekday).c_str());
}

double PCMOrderTableViewCell1::rowHeightFor(const PCMOrderListModel& item) {
    const double s = orderRowScale();
    return (Amounts::leadingInteger(item.orderStatus) == 1 ? 220 : 181) * s + 10;
}

void PCMOrderTableViewCell1::setDataMode(std::shared_ptr<PCMOrderListModel> item) {
    dataMode_ = std::move(item);
    payingBg->hidden = cancelBtn->hidden = payBtn->hidden = true;
    if (!dataMode_) return;
    const std::string status = statusText(dataMode_->orderStatus);
    statusWidth_ = pf::TextMetrics::current().measure(status, pf::Font::system(16)).width;
    const std::string icon = statusIcon(dataMode_->orderStatus);
    checkInStatusView->setImage(icon.empty() ? nullptr : pf::Image::named(icon));
    orderStatusBtn->setTitle(status, pf::ControlState::Normal);
    if (status == "待支付") payingBg->hidden = cancelBtn->hidden = payBtn->hidden = false;
    hotelNameLab->setText(dataMode_->productName);
    const auto& hotel = dataMode_->hotelbean;
    const std::string logo = stringWithLogo(hotel ? hotel->chainName : "");
    hotelLogoView->setImage(logo.empty() ? nullptr : pf::Image::named(logo));
    // The total as it is paid, by its integer value ("1800.99" shows 1800, never rounded up); one
    // past the ceiling as the service wrote it; any other that is no plain decimal shows as a
    // missing one, 0.
    roomTypePriceLab->setText("￥ " + Amounts::shownAsPaid(dataMode_->totalAmount, "0"));
    roomTypeNameLab->setText(hotel ? hotel->roomName : "");
    checkInLab->setText(dayText(hotel ? hotel->startDate : ""));
    checkOutLab->setText(dayText(hotel ? hotel->endDate : ""));
    setNeedsLayout();
}

void PCMOrderTableViewCell1::payClick() {
    if (auto d = delegate_.lock()) d->order(*this, true, dataMode_);
}

void PCMOrderTableViewCell1::cancelOrderClick() {
    if (auto d = delegate_.lock()) d->order(*this, false, dataMode_);
}

void PCMOrderTableViewCell1::deleteButtonClick() {
    if (deleteButtonClick_) deleteButtonClick_();
}

void PCMOrderTableViewCell1::layoutSubviews() {
    pf::TableViewCell::layoutSubviews();
    const double w = bounds().width();
    const double s = orderRowScale();
    const bool paying = payControlsShown();
    card_->setFrame(pf::Rect(0, 0, w, (paying ? 220 : 181) * s));
    const double top = 35 * s, time = 80 * s, check = 60 * s;
    // Top: logo, name, status.
    hotelLogoView->setFrame(pf::Rect(10, (top - 20) / 2, hotelLogoView->image() ? 20 : 0, 20));
    const double iconSize = checkInStatusView->image() ? 18 : 0;
    orderStatusBtn->setFrame(pf::Rect(w - 10 - statusWidth_, 0, statusWidth_, top));
    checkInStatusView->setFrame(pf::Rect(orderStatusBtn->frame().x() - iconSize - 4, (top - 18) / 2, iconSize, 18));
    const double nameX = hotelLogoView->frame().maxX() + 6;
    hotelNameLab->setFrame(pf::Rect(nameX, 0, checkInStatusView->frame().x() - nameX - 6, top));
    // The stay: check-in on the left half, check-out on the right.
    const double half = (w - 20) / 2;
    if (auto l = inlabel.lock()) l->setFrame(pf::Rect(10, top + 10 * s, half, time / 2 - 10 * s));
    checkInLab->setFrame(pf::Rect(10, top + time / 2, half, time / 2 - 10 * s));
    if (auto l = outlabel.lock()) l->setFrame(pf::Rect(10 + half, top + 10 * s, half, time / 2 - 10 * s));
    checkOutLab->setFrame(pf::Rect(10 + half, top + time / 2, half, time / 2 - 10 * s));
    // Room, total and the delete button.
    const double y = top + time;
    roomTypeNameLab->setFrame(pf::Rect(10, y, w - 100, check / 2));
    if (auto l = check_inlabel.lock()) l->setFrame(pf::Rect(10, y + check / 2, 40 * s, check / 2));
    roomTypePriceLab->setFrame(pf::Rect(10 + 40 * s, y + check / 2, w - 120 - 40 * s, check / 2));
    if (auto b = deleteBtn.lock()) b->setFrame(pf::Rect(w - 70, y + (check - 28) / 2, 60, 28));
    // The payment buttons, below.
    const double bar = y + check;
    payingBg->setFrame(pf::Rect(0, bar, w, 220 * s - bar));
    cancelBtn->setFrame(pf::Rect(10, bar + (220 * s - bar - 38 * s) / 2, half, 38 * s));
    payBtn->setFrame(pf::Rect(10 + half, cancelBtn->frame().y(), half, 38 * s));
}
