#pragma once
// NewTicketFlightListController: the outbound flight result list. Openers set whether the trip
// is a round trip and, for a list opened from a pick, jingXuanPush "jingXuan"; when shown it
// searches the route and date of the shared flight search state (TRFlightSingleton). The flight
// list subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class NewTicketFlightListController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setIsRoundTrip(bool roundTrip) { isRoundTrip_ = roundTrip; }
    bool isRoundTrip() const { return isRoundTrip_; }
    void setJingXuanPush(const std::string& from) { jingXuanPush_ = from; }
    const std::string& jingXuanPush() const { return jingXuanPush_; }
    std::string typeName() const override { return "NewTicketFlightListController"; }

private:
    bool isRoundTrip_ = false;
    std::string jingXuanPush_;
};
