#pragma once
// FindCompanyViewController: the discover page as a pushed screen (the content of the discover
// pane), made with the plain initialiser. The home subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class FindCompanyViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    std::string typeName() const override { return "FindCompanyViewController"; }
};
