#pragma once
// MyFlightTableViewCell: the expanded row of a flight: a horizontal scroller (screen width × 155,
// grey 242) holding one or two cabin cards (FlightScrollView), 250 points apart from x 20.
//
// The cabins split into first/business (F, cheapest first) and economy (E, dearest first; the card
// shows its last, the cheapest). The user default "selectedCabin" then decides: "经济舱" drops F,
// "头等舱/商务舱" empties E (the economy cabin to show stays); two cards, economy first, when both
// are left, else one card (first/business when F is left, else economy).
//
// isRoundTrip and isSecond are copied into the cards when they are built, so they are set before
// the flight. A guest's book tap records "flight_reserve" and posts "noLogin". A new cell is made
// for every row (the list never reuses them).
#include <memory>
#include <string>

#include "flight/list/FlightScrollView.h"
#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class ScrollView;
}

class MyFlightTableViewCell : public pf::TableViewCell, public FlightScrollViewDelegate {
public:
    static constexpr const char* kReuseIdentifier = "myFlightCell";
    static constexpr double kRowHeight = 155;

    static std::shared_ptr<MyFlightTableViewCell> initMyFlightTableCellWithTabelView(pf::TableView& tableView);
    MyFlightTableViewCell();

    bool isRoundTrip = false;
    bool isSecond = false;
    void setIsRoundTrip(bool value) { isRoundTrip = value; }
    void setIsSecond(bool value) { isSecond = value; }

    void setMyNewFlight(std::shared_ptr<NewFlightModel> flight);

    void flightScrollViewClickBuyTickBtn(FlightScrollView& card, pf::Button& button) override;

    std::string typeName() const override { return "MyFlightTableViewCell"; }

private:
    std::shared_ptr<NewFlightModel> myNewFlight_;
    std::shared_ptr<pf::ScrollView> bgView_;
};
