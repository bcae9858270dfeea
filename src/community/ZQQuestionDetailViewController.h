#pragma once
// ZQQuestionDetailViewController: the detail screen of another member's question, made with the
// plain initialiser; qtId (a decimal text) is the question it loads and shows. The questions
// subsystem fills in the page.
#include <string>

#include "base/BaseViewController.h"

class ZQQuestionDetailViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setQtId(const std::string& value) { qtId_ = value; }
    const std::string& qtId() const { return qtId_; }
    std::string typeName() const override { return "ZQQuestionDetailViewController"; }

private:
    std::string qtId_;
};
