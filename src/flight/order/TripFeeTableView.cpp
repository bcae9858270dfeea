#include "flight/order/TripFeeTableView.h"

#include "core/Amounts.h"
#include "core/GlobalUtils+Lookups.h"
#include "core/booking/TravellerModel.h"
#include "core/SharedSelf.h"
#include "platform/lists/TableViewCell.h"
#include "platform/ui/Label.h"

namespace {

const pf::Color kTripFeeLineGrey = pf::Color::rgb255(217, 217, 217);

std::shared_ptr<pf::Label> tripFeeColumn(const pf::Rect& frame, const std::string& text, const pf::Color& color,
                                         double size) {
    auto label = std::make_shared<pf::Label>(frame);
    label->setText(text);
    label->setTextColor(color);
    label->setFont(pf::Font::system(size));
    return label;
}

std::shared_ptr<pf::View> tripFeeLine(const pf::Rect& frame) {
    auto line = std::make_shared<pf::View>(frame);
    line->backgroundColor = kTripFeeLineGrey;
    return line;
}

}  // namespace

TripFeeTableView::TripFeeTableView(const pf::Rect& frame, Style style) : pf::View(frame), style_(std::move(style)) {}

void TripFeeTableView::buildTable(double tableHeight) {
    if (containerView) containerView->removeFromSuperview();
    containerView = std::make_shared<pf::View>(bounds());
    containerView->backgroundColor = pf::Color::clear();
    addSubview(containerView);
    headerTableView = std::make_shared<pf::TableView>(pf::Rect{10, 10, bounds().width() - 20, tableHeight},
                                                      pf::TableViewStyle::Plain);
    headerTableView->backgroundColor = pf::Color::clear();
    headerTableView->showsVerticalScrollIndicator = false;
    headerTableView->showsHorizontalScrollIndicator = false;
    headerTableView->separatorStyle = pf::TableViewCellSeparatorStyle::None;
    auto self = sharedSelf(this);
    headerTableView->setDataSource(std::static_pointer_cast<pf::TableViewDataSource>(self));
    headerTableView->setDelegate(std::static_pointer_cast<pf::TableViewDelegate>(self));
    containerView->addSubview(headerTableView);
}

long TripFeeTableView::numberOfSectionsInTableView(pf::TableView&) { return 4; }

long TripFeeTableView::numberOfRowsInSection(pf::TableView&, long section) {
    switch (section) {
        case 0: return long(titleArrayHeader.size());
        case 2: return long(adultArrayM.size() + childArrayM.size());
        default: return 1;
    }
}

double TripFeeTableView::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath& path) {
    return path.section == 2 ? 60 : 44;
}

double TripFeeTableView::heightForFooterInSection(pf::TableView&, long section) {
    return style_.footers && section < 3 ? 1 : 0.01;
}

std::shared_ptr<pf::View> TripFeeTableView::viewForFooterInSection(pf::TableView&, long) {
    return std::make_shared<pf::View>();
}

std::shared_ptr<pf::TableViewCell> TripFeeTableView::cellForRowAtIndexPath(pf::TableView& table,
                                                                           const pf::IndexPath& path) {
    static const char* const kIds[] = {"InlandTicketPriceDetailHeaderViewCell", "needProofCardCell", "customCell",
                                       "contactPhoneCell"};
    static const char* const kCaptions[] = {"费用明细", "报销凭证", "", "联系手机"};
    const long section = path.section;
    const long row = path.row;
    auto cell = std::make_shared<pf::TableViewCell>(
        section == 0 ? pf::TableViewCellStyle::Default : pf::TableViewCellStyle::Value1, kIds[section]);
    cell->selectionStyle = pf::TableViewCellSelectionStyle::None;
    cell->backgroundColor = pf::Color::clear();
    const double w = table.bounds().width();
    const double left = w / 3 - style_.leftInset;
    const std::string caption = row == 0 ? (section == 2 ? style_.passengerCaption : kCaptions[section]) : "";
    if (style_.captionAsOwnLabel) {
        cell->contentView()->addSubview(tripFeeColumn({0, 0, w / 3, 44}, caption, pf::Color::rgb255(105, 105, 105), 14));
    } else {
        cell->textLabel()->setText(caption);
        cell->textLabel()->setTextColor(pf::Color::white(0.4));
        cell->textLabel()->setFont(pf::Font::boldSystem(14));
    }
    auto content = cell->contentView();
    const long rows = numberOfRowsInSection(table, section);
    switch (section) {
        case 0: {
            const size_t i = size_t(row);
            content->addSubview(tripFeeColumn({left, 0, w / 3, 44}, titleArrayHeader[i], style_.textColor, 14));
            auto amount = tripFeeColumn({2 * w / 3, 0, w / 3 - style_.amountTrim, 44},
                                        i < contentArrayHeader.size() ? contentArrayHeader[i] : "", style_.textColor, 14);
            amount->setTextAlignment(pf::TextAlignment::Right);
            content->addSubview(amount);
            if (row + 1 < rows) content->addSubview(tripFeeLine({left, 43, 2 * w / 3, 1}));
            break;
        }
        case 1:
            if (style_.topLines) content->addSubview(tripFeeLine({0, 0, w, 1}));
            content->addSubview(tripFeeColumn({left, 0, 2 * w / 3, 44}, "暂不提供，柜台索取", style_.textColor, 14));
            break;
        case 2: {
            const bool adult = size_t(row) < adultArrayM.size();
            const auto& traveller = adult ? adultArrayM[size_t(row)] : childArrayM[size_t(row) - adultArrayM.size()];
            const std::string name = traveller ? traveller->userName : "";
            content->addSubview(tripFeeColumn({left, 0, 2 * w / 3, 30}, adult ? name : name + "(儿童)", style_.textColor, 14));
            std::string cert;
            if (traveller && !traveller->certType.empty()) {
                const std::string& type = traveller->certType;
                const std::string code = style_.certByValue ? std::to_string(Amounts::leadingInteger(type)) : type;
                cert = GlobalUtils::certNameWithCertType(code) + ": " + traveller->certNo;
            }
            const pf::Color certColor = style_.captionAsOwnLabel ? style_.textColor : pf::Color::white(0.4);
            content->addSubview(tripFeeColumn({left, 30, 2 * w / 3 + style_.certWiden, 30}, cert, certColor, 13));
            if (style_.topLines && row == 0) content->addSubview(tripFeeLine({0, 0, w, 1}));
            if (row + 1 < rows) content->addSubview(tripFeeLine({left, 59, 2 * w / 3, 1}));
            break;
        }
        default:
            if (style_.topLines) content->addSubview(tripFeeLine({0, 0, w, 1}));
            content->addSubview(tripFeeColumn({left, 0, 2 * w / 3, 44}, contactPhone, style_.textColor, 14));
            break;
    }
    return cell;
}
