#pragma once
// ZQTotalCommonViewController: every comment of a travel-companion post ("全部评论"), a page of 10
// at a time, with the input bar for a new comment and the deletion of the viewer's own comments.
// Made with the plain initialiser; the opener sets the post's id as decimal text (required) and
// may hand over the detail record (kept, not read), then pushes it.
#include <memory>
#include <string>

#include "base/BaseViewController.h"

class ZQMateDetailMessageModel;

class ZQTotalCommonViewController : public BaseViewController {
public:
    static std::shared_ptr<ZQTotalCommonViewController> create();

    void setMateId(const std::string& value) { mateId_ = value; }
    void setQuestionModel(std::shared_ptr<ZQMateDetailMessageModel> model) { questionModel_ = std::move(model); }

    void viewDidLoad() override;
    std::string typeName() const override { return "ZQTotalCommonViewController"; }

private:
    std::string mateId_;
    std::shared_ptr<ZQMateDetailMessageModel> questionModel_;
};
