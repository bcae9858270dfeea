#pragma once
// AssessPageViewController: the appraisals of a completed travel-companion post ("评价"): the tab
// "我要评价" (whom the logged-in member may appraise, "tripmate/myAppliantsAppraises") and the tab
// "获得评价" (the appraisals received, "tripmate/listAppraises"). Made with the plain initialiser;
// the opener sets the post's creator (setMembId) and the post's id as decimal text (setMateid),
// then pushes it. It loads the selected tab every time it comes into view.
#include <memory>
#include <string>

#include "base/BaseViewController.h"

class AssessPageViewController : public BaseViewController {
public:
    static std::shared_ptr<AssessPageViewController> create();

    void setMateid(const std::string& value) { mateid_ = value; }
    void setMembId(const std::string& value) { membId_ = value; }

    void viewDidLoad() override;
    std::string typeName() const override { return "AssessPageViewController"; }

private:
    std::string mateid_;
    std::string membId_;
};
