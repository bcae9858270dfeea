#pragma once
// MateDetailViewController: the travel-companion post detail, made with the plain initialiser;
// mateId (the post id as decimal text) is the post it loads and shows. The companions subsystem
// fills in the page.
#include <string>

#include "base/BaseViewController.h"

class MateDetailViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setMateId(const std::string& value) { mateId_ = value; }
    const std::string& mateId() const { return mateId_; }
    std::string typeName() const override { return "MateDetailViewController"; }

private:
    std::string mateId_;
};
