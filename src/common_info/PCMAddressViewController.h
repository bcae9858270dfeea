#pragma once
// PCMAddressViewController: the member's delivery address list, made with the plain initialiser;
// nothing is passed to it. It marks itself as a return point (Routes::kReturnAddressList, base/screens/CommonInfoScreens.h). The
// address list itself is not built yet.
#include <string>

#include "base/BaseViewController.h"

class PCMAddressViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    std::string typeName() const override { return "PCMAddressViewController"; }
};
