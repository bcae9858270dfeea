#pragma once
// SignUpListViewController: the applicants of a travel-companion post, for its creator. Made with
// the plain initialiser; the opener sets the post's id (decimal text) and pushes it. It lists
// "tripmate/listApplicants", lets the creator agree to or refuse each pending application, opens
// an applicant's home page and calls an agreed applicant.
#include <memory>
#include <string>

#include "base/BaseViewController.h"

class SignUpListViewController : public BaseViewController {
public:
    static std::shared_ptr<SignUpListViewController> create();

    void setMateId(const std::string& value) { mateId_ = value; }

    void viewDidLoad() override;
    std::string typeName() const override { return "SignUpListViewController"; }

private:
    std::string mateId_;
};
