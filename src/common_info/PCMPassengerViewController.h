#pragma once
// PCMPassengerViewController: the frequent travellers and contacts screen with its two pages, made
// with the plain initialiser; isBack is set by every opener, isContact opens it on the contacts
// page (NO: the travellers page). The travellers subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class PCMPassengerViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setIsBack(bool value) { isBack_ = value; }
    void setIsContact(bool value) { isContact_ = value; }
    std::string typeName() const override { return "PCMPassengerViewController"; }

private:
    bool isBack_ = false;
    bool isContact_ = false;
};
