#pragma once
// HotelMainViewController: the hotel search home, made with the plain initialiser and pushed
// without settings; it marks itself Routes::kReturnHotelSearch, where the result lists it opens go
// back to. The hotel search subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class HotelMainViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    std::string typeName() const override { return "HotelMainViewController"; }
};
