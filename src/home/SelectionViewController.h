#pragma once
// SelectionViewController: the handpicked channel page, pushed (never a pane) with isPushView
// set by its creator before its view loads. The channel fills in the page.
#include <string>

#include "base/BaseViewController.h"

class SelectionViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    bool isPushView = false;
    std::string typeName() const override { return "SelectionViewController"; }
};
