#pragma once
// FlightOrderRequest: the parameters of "flightEngine/createFlightOrder" for an order of the
// flight order form, apart from the screen: the offers and amounts of its pricing, the contact,
// the counts, and per leg ("poiList[i].") the segment and per passenger ("passenger[j].", adults
// first) the traveller, the insurance of that leg and the chosen cabin's fares.
//
// Amounts of the replies go as they came when they read as finite numbers, as absent otherwise; a
// passenger's fare, tax or final price below zero by its float value, however it is written, marks
// the order (`fareBelowZero`), which is then refused.
// Building them writes "0" into the pricing's points when none were set, and into an empty child
// tax of a flight and an empty final price of a cabin that is sent, as the records sent keep them.
#include <memory>
#include <string>
#include <vector>

#include "flight/order/PCMNWE+FlightOrder.h"

class ContactModel;
class FlightOrderPricing;
class NewFlightModel;
class TravellerModel;

struct FlightOrderRequest {
    // One leg: its flight, the code of its chosen cabin and its date ("yyyy-MM-dd").
    struct Leg {
        std::shared_ptr<NewFlightModel> flight;
        std::string cabinCode;
        std::string date;
    };

    std::vector<Leg> legs;  // the outbound leg, then the return leg of a round trip
    std::vector<std::shared_ptr<TravellerModel>> adults, children;
    std::shared_ptr<ContactModel> contact;
    std::string memberId;
    std::string merchantName;  // "<departure airport>-<return airport>"

    // The order's parameters (PCMNWE::createFlightOrder builds its fields from them).
    PCMNWE::FlightOrderParameters parameters(FlightOrderPricing& pricing) const;

    // "Female" for `sex` "1"; without a sex, an 18-character identity number tells by its 17th
    // digit (odd: male); otherwise "Male".
    static std::string gender(const TravellerModel& traveller);

private:
    using Travellers = std::vector<std::shared_ptr<TravellerModel>>;
    PCMNWE::FlightOrderParameters::Leg leg(const Leg& chosen, const Travellers& people, const FlightOrderPricing& pricing,
                                            bool& fareBelowZero) const;
};
