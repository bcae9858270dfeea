#pragma once
// PCMPersonnelViewController: the employee-welfare page of a member of the group's staff, made
// with the plain initialiser and pushed by the personal centre's "员工福利". The page itself is
// not built yet: it shows its title.
#include <string>

#include "base/BaseViewController.h"

class PCMPersonnelViewController : public BaseViewController {
public:
    static constexpr const char* kTitle = "员工福利";
    void viewDidLoad() override;
    std::string typeName() const override { return "PCMPersonnelViewController"; }
};
