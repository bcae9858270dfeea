#pragma once
// TRFlightSearchViewController: the domestic flight search form, made with the plain initialiser
// and pushed without settings; it shows the shared flight search state (TRFlightSingleton). The
// flight search subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class TRFlightSearchViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    std::string typeName() const override { return "TRFlightSearchViewController"; }
};
