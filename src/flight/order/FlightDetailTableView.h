#pragma once
// FlightDetailTableView: the fee detail at the head of the points payment sheet: the price lines
// (titles and amounts, in pairs) and the contact's mobile. Settings first, then createTableView()
// builds the content from them. The passengers are kept for the order pages that list them.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/View.h"

class TravellerModel;

class FlightDetailTableView : public pf::View {
public:
    static constexpr double kLineHeight = 20;

    explicit FlightDetailTableView(const pf::Rect& frame) : pf::View(frame) {}

    std::vector<std::string> titleArrayHeader;
    std::vector<std::string> contentArrayHeader;
    std::vector<std::shared_ptr<TravellerModel>> adultArrayM;
    std::vector<std::shared_ptr<TravellerModel>> childArrayM;
    bool roundTrip = false;
    std::string contactPhone;

    void createTableView();

    std::string typeName() const override { return "FlightDetailTableView"; }
};
