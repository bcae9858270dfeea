#pragma once
// PostAssessViewController: the appraisal form for one member of one completed travel-companion
// post ("评价"). Made with the plain initialiser; the opener sets the post's id as decimal text
// (setMateid) and the member appraised (setBMemberId), then pushes it.
//
// Three score buttons ("好评" 1, "中评" 0, "差评" -1; the good one chosen at first), the text
// (at most 80 characters, the counter "%ld/80") and "提交": an empty text asks "请输入评价内容";
// otherwise "tripmate/createAppraise" is posted: "1000" shows "提交成功" and pops the form, a
// failure shows "提交失败" and keeps what was written.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "platform/ui/TextView.h"

namespace pf {
class Button;
class Label;
}  // namespace pf
class PlaceholderTextView;

class PostAssessViewController : public BaseViewController, public pf::TextViewDelegate {
public:
    static std::shared_ptr<PostAssessViewController> create();

    void setMateid(const std::string& value) { mateid_ = value; }
    void setBMemberId(const std::string& value) { bMemberId_ = value; }

    void viewDidLoad() override;
    void touchesBegan(const std::vector<std::shared_ptr<pf::Touch>>& touches) override;
    std::string typeName() const override { return "PostAssessViewController"; }

    bool shouldChangeTextInRange(pf::TextView& view, pf::Range range, const std::string& replacement) override;
    void didChange(pf::TextView& view) override;

private:
    void iconImageClick(pf::Button& button);
    void setupTextView();
    void setAllowLength(long length);
    void postbtnClick();
    void PostAssessData();

    std::string mateid_;
    std::string bMemberId_;
    long score_ = 1;
    double head_height_ = 0;
    std::shared_ptr<PlaceholderTextView> descTextView_;
    std::shared_ptr<pf::Label> tipLabel_;
    std::vector<std::shared_ptr<pf::Button>> iconImage_;
};
