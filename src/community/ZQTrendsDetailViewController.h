#pragma once
// ZQTrendsDetailViewController: the photo-post detail, made with the plain initialiser; ctId (a
// decimal text) is the post it loads and shows, and every opener sets hiddenBottomYes. The trends
// subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class ZQTrendsDetailViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setCtId(const std::string& value) { ctId_ = value; }
    const std::string& ctId() const { return ctId_; }
    void setHiddenBottomYes(bool value) { hiddenBottomYes_ = value; }
    bool hiddenBottomYes() const { return hiddenBottomYes_; }
    std::string typeName() const override { return "ZQTrendsDetailViewController"; }

private:
    std::string ctId_;
    bool hiddenBottomYes_ = false;
};
