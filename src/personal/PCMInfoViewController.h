#pragma once
// PCMInfoViewController: the member profile editor, made with the plain initialiser; isTask (a task
// code) is sent as `isTask` with its profile updates, so that the task reward is credited. The
// personal subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class PCMInfoViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setIsTask(const std::string& value) { isTask_ = value; }
    const std::string& isTask() const { return isTask_; }
    std::string typeName() const override { return "PCMInfoViewController"; }

private:
    std::string isTask_;
};
