#pragma once
// HotelDetailViewController: the hotel detail. Every opener sets the hotel code and the stay
// (check-in `idate` and check-out `odate`, "yyyy-MM-dd"); some set the city. The hotel detail
// subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class HotelDetailViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setIdate(const std::string& date) { idate_ = date; }
    const std::string& idate() const { return idate_; }
    void setOdate(const std::string& date) { odate_ = date; }
    const std::string& odate() const { return odate_; }
    void setHotelCode(const std::string& code) { hotelCode_ = code; }
    const std::string& hotelCode() const { return hotelCode_; }
    void setCity(const std::string& city) { city_ = city; }
    const std::string& city() const { return city_; }
    std::string typeName() const override { return "HotelDetailViewController"; }

private:
    std::string idate_, odate_, hotelCode_, city_;
};
