#pragma once
// PCMFeedbackListViewController: the member's feedback list, made with the plain initialiser and
// pushed. The feedback subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class PCMFeedbackListViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    std::string typeName() const override { return "PCMFeedbackListViewController"; }
};
