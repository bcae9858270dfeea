#pragma once
// TicketProductTableview: the table of every cabin of one card's class, raised by the lists'
// more-cabins tap. One row (NewTicketProductCell, made fresh for every row) per cabin in the order
// given, each screen width / 320 × 70 high; no separators.
//
// A row tap records "flight_reserve" and, for a logged-in member, posts the flight, the cabin and
// its code as "TicketProductTableClickCell" ("RoundTicketProductTableClickCell" when isRoundTrip);
// a guest's tap posts "noLogin". A row's rules button tells rowDelegate (the list).
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableView.h"

class NewCabinModel;
class NewFlightModel;
class NewTicketProductCellDelegate;

class TicketProductTableview : public pf::TableView, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    static constexpr const char* kId = "cabinTable";
    // A table that is its own data source and delegate.
    static std::shared_ptr<TicketProductTableview> create();
    TicketProductTableview();

    // The height of every row.
    static double rowHeight();

    void setCangWeiArrayM(std::vector<std::shared_ptr<NewCabinModel>> cabins) { productArray = std::move(cabins); }
    void setTowFlight(std::shared_ptr<NewFlightModel> flight) { towFlight = std::move(flight); }
    void setCangWeiStr(const std::string& text) { cangWeiStr = text; }
    void setResource(const std::string& text) { resource = text; }
    void setIsRoundTrip(bool value) { isRoundTrip = value; }

    std::weak_ptr<NewTicketProductCellDelegate> rowDelegate;
    std::vector<std::shared_ptr<NewCabinModel>> productArray;
    std::shared_ptr<NewFlightModel> towFlight;
    std::string resource;
    std::string cangWeiStr;
    bool isRoundTrip = false;
    std::string basePrice;

    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    std::string typeName() const override { return "TicketProductTableview"; }
};
