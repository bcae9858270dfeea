#pragma once
// InitiateMateViewController: the companion post composer ("发布约伴"), pushed (made with no
// parameters) by the companions square for a logged-in member.
#include <string>

#include "base/BaseViewController.h"

class InitiateMateViewController : public BaseViewController {
public:
    static constexpr const char* kTitle = "发布约伴";

    void viewDidLoad() override;

    std::string typeName() const override { return "InitiateMateViewController"; }
};
