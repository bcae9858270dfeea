#pragma once
// FlightOrderSectionDelegate: what a section of rows of the flight order form (the offers, the
// insurance, the reimbursement rows) asks of the form after a change.
class FlightOrderSectionDelegate {
public:
    virtual ~FlightOrderSectionDelegate() = default;
    // Works the price out again (legs, passengers, offers) and shows the total.
    virtual void refreshPrice() = 0;
    // Shows the form's rows anew.
    virtual void reloadTable() = 0;
};
