#pragma once
// NewTicketRoundFlightListController: the return leg of a round trip, pushed by the outbound list
// with the chosen outbound flight and cabin. It lists the flights back (arrival city to departure
// city) on the search state's return date and moves that date: forward without limit, back down
// to the departure day ("返程时间不能早于去程时间" below it); the calendar marks the departure too.
// The header shows the outbound flight: "<yyyy-MM-dd>  <dep HH:mm>-<arr HH:mm>  <flight no>  ￥<price>".
//
// The flight request sends neither `returnDate` nor `isTask`. For its whole life it observes the
// row notifications that begin with "Round" and "noLogin" (a member logged out meanwhile gets the
// login sheet). Booking pushes the order form with both legs and isRoundTrip; the cabin texts
// stay here. Closing the cabin popup keeps the filter panel; the cabin popup records no
// analytics event. With no "selectedCabin" stored, no flight is dropped for its class.
#include <functional>
#include <memory>
#include <string>

#include "flight/list/FlightListBaseController.h"

class NewTicketRoundFlightListController : public FlightListBaseController {
public:
    NewTicketRoundFlightListController() : FlightListBaseController(true) {}
    ~NewTicketRoundFlightListController() override;

    void setOneFlightModel(std::shared_ptr<NewFlightModel> flight) { oneFlightModel_ = std::move(flight); }
    void setOneCabinModel(std::shared_ptr<NewCabinModel> cabin) { oneCabinModel_ = std::move(cabin); }
    void setOneCangWeiStr(const std::string& text) { oneCangWeiStr_ = text; }
    void setIsSecond(bool value) { isSecond_ = value; }
    // The outbound list's way back to it, handed to the order form.
    void setBackToList(std::function<bool()> back) { backToList_ = std::move(back); }

    void viewDidLoad() override;

    std::string typeName() const override { return "NewTicketRoundFlightListController"; }

protected:
    void book(const FlightRowRecord& record) override;

private:
    std::shared_ptr<NewFlightModel> oneFlightModel_;
    std::shared_ptr<NewCabinModel> oneCabinModel_;
    std::string oneCangWeiStr_;
    bool isSecond_ = false;
    std::function<bool()> backToList_;
};
