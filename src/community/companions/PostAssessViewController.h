#pragma once
// PostAssessViewController: the appraisal form for one member of one completed travel-companion
// post ("评价"). Made with the plain initialiser; the opener sets the post's id as decimal text
// (setMateid) and the member appraised (setBMemberId), then pushes it. It posts
// "tripmate/createAppraise" and pops itself on "1000".
#include <memory>
#include <string>

#include "base/BaseViewController.h"

class PostAssessViewController : public BaseViewController {
public:
    static std::shared_ptr<PostAssessViewController> create();

    void setMateid(const std::string& value) { mateid_ = value; }
    void setBMemberId(const std::string& value) { bMemberId_ = value; }

    void viewDidLoad() override;
    std::string typeName() const override { return "PostAssessViewController"; }

private:
    std::string mateid_;
    std::string bMemberId_;
};
