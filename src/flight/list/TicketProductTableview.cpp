#include "flight/list/TicketProductTableview.h"

#include "core/DisplayHelpers.h"
#include "core/GlobalUtils+Member.h"
#include "core/SharedSelf.h"
#include "flight/list/FlightRowNotifications.h"
#include "flight/list/NewTicketProductCell.h"
#include "platform/vendor/Analytics.h"

std::shared_ptr<TicketProductTableview> TicketProductTableview::create() {
    auto table = std::make_shared<TicketProductTableview>();
    table->setDataSource(table);
    table->setDelegate(table);
    return table;
}

TicketProductTableview::TicketProductTableview() : pf::TableView(pf::Rect{}, pf::TableViewStyle::Plain) {
    separatorStyle = pf::TableViewCellSeparatorStyle::None;
    accessibilityIdentifier = kId;
}

double TicketProductTableview::rowHeight() { return DisplayHelpers::widthScale(70); }

long TicketProductTableview::numberOfRowsInSection(pf::TableView&, long) { return long(productArray.size()); }

double TicketProductTableview::heightForRowAtIndexPath(pf::TableView&, const pf::IndexPath&) { return rowHeight(); }

std::shared_ptr<pf::TableViewCell> TicketProductTableview::cellForRowAtIndexPath(pf::TableView&,
                                                                                const pf::IndexPath& indexPath) {
    auto cell = NewTicketProductCell::newTicketProductCell();
    cell->delegate = rowDelegate;
    cell->isRoundTrip = isRoundTrip;
    cell->basePrice = basePrice;
    cell->recource = resource;
    if (indexPath.row >= 0 && size_t(indexPath.row) < productArray.size()) {
        const auto& cabin = productArray[size_t(indexPath.row)];
        cell->cangWeiStr = cabin ? cabin->cabinCode : std::string();
        cell->setTwoNewCabin(cabin);
    }
    cell->fliCompanyStr = towFlight ? towFlight->airlineCode : std::string();
    cell->hangBangModel = towFlight;
    return cell;
}

void TicketProductTableview::didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) {
    using namespace FlightRowNotifications;
    auto self = sharedSelf(this);
    pf::Analytics::shared().event(kReserveEvent);
    tableView.deselectRow(indexPath, true);
    if (indexPath.row < 0 || size_t(indexPath.row) >= productArray.size()) return;
    const auto cabin = productArray[size_t(indexPath.row)];
    if (GlobalUtils::getMemberId().empty()) {
        pf::NotificationCenter::defaultCenter().post(kNoLogin);
        return;
    }
    FlightRowRecord record;
    record.hangBan = towFlight;
    record.cangWei = cabin;
    record.cangWeiStr = cabin ? cabin->cabinCode : std::string();
    post(isRoundTrip ? kRoundTicketProductTableClickCell : kTicketProductTableClickCell, std::move(record));
}
