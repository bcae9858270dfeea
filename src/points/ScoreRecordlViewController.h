#pragma once
// ScoreRecordlViewController: the member's points record, made with the plain initialiser; the
// opener may give the points it shows (setTotalScore). The points subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class ScoreRecordlViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setTotalScore(const std::string& points) { totalScore_ = points; }
    std::string typeName() const override { return "ScoreRecordlViewController"; }

private:
    std::string totalScore_;
};
