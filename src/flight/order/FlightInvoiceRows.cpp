#include "flight/order/FlightInvoiceRows.h"

#include "base/BaseViewController.h"
#include "flight/order/FlightInfoPage.h"
#include "flight/order/FlightOrderPricing.h"
#include "flight/order/FlightOrderStyle.h"
#include "platform/lists/TableView.h"
#include "platform/ui/Label.h"
#include "platform/ui/RangeTapLabel.h"

using namespace FlightOrderStyle;

FlightInvoiceRows::FlightInvoiceRows(const FlightOrderPricing& pricing, std::weak_ptr<BaseViewController> screen,
                                     std::weak_ptr<FlightOrderSectionDelegate> delegate)
    : pricing_(pricing), screen_(std::move(screen)), delegate_(std::move(delegate)) {}

std::shared_ptr<pf::TableViewCell> FlightInvoiceRows::cell(pf::TableView& table, long row) {
    if (row == 0) return switchCell(table);
    if (row != 1) return agreementCell();
    // Built anew for every request, so never queued for reuse.
    const double sw = screenWidth();
    const double h = rowHeight();
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto label = std::make_shared<pf::Label>(pf::Rect{20, 0, sw - 40, h});
    label->numberOfLines = 0;
    label->setTextColor(kDarkGrey);
    label->setFont(pf::Font::system(12 + step()));
    label->setText("暂不提供行程单邮寄，如您需要行程单请在乘机7日内，前往机场柜台或航空公司售票处索取。");
    cell->contentView()->addSubview(label);
    cell->contentView()->addSubview(rowLine(10, h - 0.5, sw - 20));
    return cell;
}

std::shared_ptr<pf::TableViewCell> FlightInvoiceRows::switchCell(pf::TableView& table) {
    const double sw = screenWidth();
    const double h = rowHeight();
    auto cell = table.dequeueReusableCell("reimbursed");
    if (!cell) {
        cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "reimbursed");
        cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
        auto content = cell->contentView();
        content->addSubview(rowBackground("订单详情020", {10, 0, sw - 20, 50}));
        auto iconImage = pf::Image::named("baoxiao");
        const pf::Size is = iconImage ? iconImage->size() : pf::Size{};
        auto icon = std::make_shared<pf::ImageView>(pf::Rect{15, (h - is.height) / 2, is.width, is.height});
        icon->setImage(iconImage);
        auto label = std::make_shared<pf::Label>(pf::Rect{40, 0, 100, h});
        label->setText("报销凭证");
        label->setFont(pf::Font::system(14 + step()));
        label->setTextColor(kDarkGrey);
        auto sw2 = rowSwitch(0, h);
        sw2->accessibilityIdentifier = "reimbursedSwitch";
        sw2->addTarget(shared_from_this(), &FlightInvoiceRows::switchTapped, pf::ControlEvents::TouchUpInside);
        content->addSubview(icon);
        content->addSubview(label);
        content->addSubview(sw2);
        content->addSubview(rowLine(10, h - 0.5, sw - 20));
    }
    // The switch shows the rows' state each time (it would otherwise read off while the rows are
    // unfolded, and its first tap would change nothing).
    for (const auto& v : cell->contentView()->subviews()) {
        if (auto sw2 = std::dynamic_pointer_cast<pf::Switch>(v)) sw2->setOn(unfolded_);
    }
    return cell;
}

std::shared_ptr<pf::TableViewCell> FlightInvoiceRows::agreementCell() {
    const double sw = screenWidth();
    auto cell = std::make_shared<pf::TableViewCell>(pf::TableViewCellStyle::Default, "");
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    auto label = pf::RangeTapLabel::create({15, 0, sw - 30, rowHeight()});
    const pf::Font arial = pf::Font::named("Arial", 14);
    const bool onlyNotice = pricing_.allLegsOutsideSupplied();
    if (onlyNotice) {
        label->setText("点击下一步表示已阅读并同意锂电池及危险品须知", arial, kDarkGrey);
        label->addLink({13, 9}, kBlue);
    } else {
        label->setText("点击下一步表示已阅读并同意航空组合险保险条款和锂电池及危险品须知", arial, kDarkGrey);
        label->addLink({13, 9}, kBlue);
        label->addLink({23, 9}, kBlue);
    }
    std::weak_ptr<FlightInvoiceRows> weak = shared_from_this();
    label->onTap = [weak, onlyNotice](pf::Range range) {
        auto self = weak.lock();
        if (!self) return;
        if (range.location == 13 && !onlyNotice) {
            self->showInfo("航空组合险保险条款说明", "insurance");
        } else if (range.location == 23 || (range.location == 13 && onlyNotice)) {
            self->showInfo("锂电池及危险品须知说明", "notice_teen");
        }
    };
    cell->contentView()->addSubview(label);
    return cell;
}

void FlightInvoiceRows::switchTapped(pf::Switch& sender) {
    sender.setSelected(!sender.isSelected());
    unfolded_ = sender.isOn();
    if (auto d = delegate_.lock()) {
        d->refreshPrice();
        d->reloadTable();
    }
}

void FlightInvoiceRows::showInfo(const char* title, const char* file) {
    if (auto screen = screen_.lock()) FlightInfoPage::push(*screen, title, file);
}
