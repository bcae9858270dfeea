#pragma once
// MateDetailViewController: one travel-companion post, made with the plain initialiser. The
// travel-companion subsystem fills in the page; its openers give the post's id before the push
// (setMateId, the post id as decimal text: the post it loads and shows).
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
