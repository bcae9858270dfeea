#pragma once
// NewTicketFlightListController: the one-way flight list, and the outbound list of a round trip
// (isRoundTrip). Openers fill the shared flight search state (TRFlightSingleton) first; the list
// shows the departure day of its route and moves it (never before today; for a round trip never
// past the return date: "去程时间不能晚于返程时间").
//
// The flight request also carries `returnDate` for a round trip and `isTask` when the shared
// NotificationManager holds a non-empty one. While visible the list observes the plain row
// notifications (MoreTickClick, TicketProductTableClickCell, yudingBtnClick, noLogin). Booking
// needs a member: a guest gets the login sheet (account/login) whose success does nothing, so the
// member taps again. Then one way pushes the order form (InlandFlightsDetailViewController) with
// the cabin, the flight and the cabin text; a round trip pushes the return-leg list with the
// outbound flight, cabin and cabin text. Closing the cabin popup discards the filter panel.
//
// setReflishTable(true) (the order form's inactivity return) makes the next appearance ask for
// the flights again. jingXuanPush is stored only.
#include <functional>
#include <string>

#include "flight/list/FlightListBaseController.h"

class NewTicketFlightListController : public FlightListBaseController {
public:
    NewTicketFlightListController() : FlightListBaseController(false) {}

    void setJingXuanPush(const std::string& from) { jingXuanPush_ = from; }
    void setReflishTable(bool value) { reflishTable_ = value; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    // The login sheet for a guest's booking tap.
    void noLogin();

    std::string typeName() const override { return "NewTicketFlightListController"; }

protected:
    void book(const FlightRowRecord& record) override;
    void addFlightRequestFields(PCMNWE::FlightListQuery& query) const override;

private:
    // The way back to this list (which then reloads) handed to what a booking opens.
    std::function<bool()> backHere();

    std::string jingXuanPush_;
    bool reflishTable_ = false;
};
