#pragma once
// MateDetailViewController: one travel-companion post. The travel-companion subsystem fills it
// in; its openers give the post's id (setMateId, `mateId` in decimal) before the push.
#include <string>

#include "base/BaseViewController.h"

class MateDetailViewController : public BaseViewController {
public:
    void setMateId(const std::string& mateId) { mateId_ = mateId; }
    const std::string& mateId() const { return mateId_; }
    std::string typeName() const override { return "MateDetailViewController"; }

private:
    std::string mateId_;
};
