#pragma once
// ZQQuestionDetailViewController: another member's question with its answers. The question
// detail subsystem fills it in; the question lists open it with the question's id (setQtId) or
// with the whole question (setQuestionModel).
#include <memory>
#include <string>

#include "base/BaseViewController.h"
#include "core/ZqvQuestionListModel.h"

class ZQQuestionDetailViewController : public BaseViewController {
public:
    void setQtId(const std::string& qtId) { qtId_ = qtId; }
    const std::string& qtId() const { return qtId_; }
    void setQuestionModel(std::shared_ptr<ZqvQuestionListModel> model) { questionModel_ = std::move(model); }
    const std::shared_ptr<ZqvQuestionListModel>& questionModel() const { return questionModel_; }
    std::string typeName() const override { return "ZQQuestionDetailViewController"; }

private:
    std::string qtId_;
    std::shared_ptr<ZqvQuestionListModel> questionModel_;
};
