#pragma once
// ScoreRecordlViewController: the member's points record, made with the plain initialiser. The
// points subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class ScoreRecordlViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    std::string typeName() const override { return "ScoreRecordlViewController"; }
};
