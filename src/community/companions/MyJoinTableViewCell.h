#pragma once
// MyJoinTableViewCell: the row of a completed post in another member's participated list (reuse
// identifier "MyJoinTableViewCell"), display only: "发起者：<creator>", "参与者：" and the partners
// joined by single spaces (left as it was when there are none), "约伴时间：<start time>", all names
// masked (ZQHisMateEndModel::maskedName), and an inner list of the appraisals the post received:
// one row each (score 1 "好评", 0 "中评", -1 "差评" in their colours, the time as sent and the
// text), or one 50-point row "暂无评价" when there are none.
#include <memory>

#include "community/companions/ZQHisMateEndModel.h"
#include "platform/lists/TableView.h"
#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}

class MyJoinTableViewCell : public pf::TableViewCell, public pf::TableViewDataSource, public pf::TableViewDelegate {
public:
    static constexpr const char* kReuseIdentifier = "MyJoinTableViewCell";
    static constexpr const char* kNoAppraisal = "暂无评价";
    static constexpr long kNoneTag = 9999;

    static std::shared_ptr<MyJoinTableViewCell> create();
    static void registerIn(pf::TableView& tableView);
    MyJoinTableViewCell();

    void setDataModel(std::shared_ptr<ZQHisMateEndModel> model);
    // The height of an appraisal text in the system font 14 + step within W − 30.
    static double returnHeightWithTextNSString(const std::string& text);

    long numberOfRowsInSection(pf::TableView& tableView, long section) override;
    std::shared_ptr<pf::TableViewCell> cellForRowAtIndexPath(pf::TableView& tableView,
                                                             const pf::IndexPath& indexPath) override;
    double heightForRowAtIndexPath(pf::TableView& tableView, const pf::IndexPath& indexPath) override;

    void layoutSubviews() override;
    std::string typeName() const override { return "MyJoinTableViewCell"; }

private:
    std::shared_ptr<ZQHisMateEndModel> dataModel_;
    pf::Value appraises_;
    std::shared_ptr<pf::Label> faqirenLabel_;
    std::shared_ptr<pf::Label> bookingLabel_;
    std::shared_ptr<pf::Label> startLabel_;
    std::shared_ptr<pf::TableView> hisTableview_;
};
