#pragma once
// ZQQuestionDetailMyViewController: the detail screen of the logged-in member's own question with
// its answers (edit, close, best answer), made with the plain initialiser. The question detail
// subsystem fills in the page; its openers give the question's id (setQtId, a decimal text: the
// question it loads and shows) or the whole question (setQuestionModel), and the push router marks
// it opened from a notification.
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "core/ZqvQuestionListModel.h"

class ZQQuestionDetailMyViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void setQtId(const std::string& value) { qtId_ = value; }
    const std::string& qtId() const { return qtId_; }
    void setQuestionModel(std::shared_ptr<ZqvQuestionListModel> model) { questionModel_ = std::move(model); }
    const std::shared_ptr<ZqvQuestionListModel>& questionModel() const { return questionModel_; }
    std::string typeName() const override { return "ZQQuestionDetailMyViewController"; }

private:
    std::string qtId_;
    std::shared_ptr<ZqvQuestionListModel> questionModel_;
};
