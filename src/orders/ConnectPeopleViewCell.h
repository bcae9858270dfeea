#pragma once
// ConnectPeopleViewCell: the contact row of a flight order's detail and refund progress:
// "联系人电话" (RGB 102/102/102) at x 10 and the contact's mobile number at x 135, both centred
// on the row. FlightPersonMessage is what the detail hands over with the contact.
#include <memory>
#include <string>
#include <vector>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}
class FlightContract;
class PCMFlightPassengerModel;

struct FlightPersonMessage {
    std::shared_ptr<FlightContract> connectPeople;
    std::vector<std::shared_ptr<PCMFlightPassengerModel>> flightPeople;
    std::string insurance = "航空意外险";
    bool isOpen = false;
    // The size of "身份证：4999999999999 99999 " and four blanks in the system font 13, within the
    // screen width.
    static pf::Size liscenceSize();
};

class ConnectPeopleViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kCaption = "联系人电话";

    ConnectPeopleViewCell();
    void setDataSource(std::shared_ptr<FlightContract> contact);

    std::shared_ptr<pf::Label> connectPeople, connectPhoneNumber;
    std::shared_ptr<pf::View> viewLine;

    void layoutSubviews() override;
    std::string typeName() const override { return "ConnectPeopleViewCell"; }

private:
    std::shared_ptr<FlightContract> dataSource_;
};
