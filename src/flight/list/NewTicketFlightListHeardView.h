#pragma once
// NewTicketFlightListHeardView: the row of one flight in the flight lists (a section header).
// Left: departure and arrival times ("HH:mm", the last five characters of the times) around the
// route arrow ("flightForward" for a flight with stops, else "time_arrow"), the airports with
// their terminals under them, and at the bottom the airline logo (named after the trimmed airline
// name), "<airline> <flight no>", the group tag ("lanfan" for an airline of the group airline list,
// compared untrimmed; else "partner") and "机型<plantype>". Right: the price "¥ <P>" (P rounded to
// whole yuan; "¥" at 15 + step, the space at 10 + step, digits at 18 + step) over the class and
// discount of the cabin C shown: "经济舱 全价" / "经济舱 4.5折", or "<cabinText> 全价" /
// "<cabinText> 4.5折" for first and business class.
//
// P and C: the cheapest cabin of the flight (the last of equally cheap ones; P starts at the
// first cabin's price, C empty); when the user default "selectedCabin" is "头等舱/商务舱" and the
// flight has first or business cabins, the cheapest of those instead. No cabins: "¥ 0", "经济舱 0折".
//
// The whole row is one transparent button (heardBtn, tagged by the list with the section, named
// after the flight like flightNoLabel); a tap
// goes to the delegate. The group airline list is the bundle resource "flight/groupAirlines.json"
// (the group's airline names and the empty text).
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/View.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf
class NewFlightModel;
class NewTicketFlightListHeardView;

class NewTicketFlightListHeardViewDelegate {
public:
    virtual ~NewTicketFlightListHeardViewDelegate() = default;
    virtual void newTicketFlightListHeardViewClick(NewTicketFlightListHeardView& view, pf::Button& button) = 0;
};

class NewTicketFlightListHeardView : public pf::View {
public:
    static constexpr const char* kGroupAirlinesResource = "flight/groupAirlines.json";
    static constexpr const char* kSelectedCabinKey = "selectedCabin";
    static constexpr const char* kFirstOrBusiness = "头等舱/商务舱";

    static std::shared_ptr<NewTicketFlightListHeardView> newTicketFlightListHeardView();
    NewTicketFlightListHeardView();

    // The row's height for the screen's size step: 38 + the line heights at 12 + step and
    // 20 + step + 18.
    static double rowHeight();
    // The group airline list (read from the bundle on each call).
    static std::vector<std::string> groupAirlines();

    void setNewflight(std::shared_ptr<NewFlightModel> flight);
    const std::shared_ptr<NewFlightModel>& newflight() const { return newflight_; }

    void btnClick(pf::Button& button);

    // Held weakly: the list holds the table that holds this row.
    std::weak_ptr<NewTicketFlightListHeardViewDelegate> delegate;

    std::shared_ptr<pf::Label> startTimeLabel, stopTimeLabel, leaveAirPortLabel, arriveAirPortLabel;
    std::shared_ptr<pf::Label> flightNoLabel, nullCustomerLabel, priceLable, stateLabel, midWayStation;
    std::shared_ptr<pf::ImageView> companyIcon, iconTypeImage, arrowPoint;
    std::shared_ptr<pf::Button> heardBtn;
    double arrowPointContentCenterY = 0;

    void layoutSubviews() override;
    std::string typeName() const override { return "NewTicketFlightListHeardView"; }

private:
    std::shared_ptr<NewFlightModel> newflight_;
    std::shared_ptr<pf::View> line_;
};
