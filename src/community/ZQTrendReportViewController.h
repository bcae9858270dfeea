#pragma once
// ZQTrendReportViewController: the community's report screen ("举报问题", the same for every kind
// of item): up to three of "涉黄暴力", "垃圾广告", "敏感信息", "虚假诈骗", "其它" (a fourth is
// ignored; a chosen one unchooses) and "提交", which sends "report/createReport" {`memberId`,
// `content` the reasons in their order joined by "、", `type` by the item's kind (setType: a
// question "问答-问题", an answer or comment "问答-回答", a companion post "约伴", a photo post
// "动态"), `targetId` the item's id (setMatId)}. No reason: "请选择举报内容!". "1000": "提示" /
// "提交成功，我们会尽快审核" / "确定" and the screen leaves. "提交" waits for the reply of a report in
// flight; logged out, the login sheet comes first and the report goes after the login.
// Opened by the question details and the comments, the companion posts and the photo posts.
#include <memory>
#include <string>
#include <vector>

#include "base/BaseViewController.h"
#include "community/PCMNWE+Community.h"

namespace pf {
class Button;
}

class ZQTrendReportViewController : public BaseViewController {
public:
    static constexpr const char* kTitle = "举报问题";

    void setType(PCMNWE::ReportKind kind) { type_ = kind; }
    void setMatId(const std::string& id) { matId_ = id; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    std::string typeName() const override { return "ZQTrendReportViewController"; }

private:
    void btnClick(pf::Button& button);
    void commitBtnDidClicked();
    void postTrendReportDataWithContent(const std::string& content);

    PCMNWE::ReportKind type_ = PCMNWE::ReportKind::Question;
    std::string matId_;
    std::vector<std::shared_ptr<pf::Button>> btnArray_;
    std::shared_ptr<pf::View> containView_;
    std::shared_ptr<pf::Button> commitButton_;
    pf::Size buttonSize_;
};
