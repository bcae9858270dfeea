#pragma once
// DescribeCell: a description row of a companion post's detail (reuse identifier
// "DescribeCell"): a title such as "集合地点：" (system 15 + step, justified, as wide as
// "出发时间：" plus 2) and its value (system 14 + step), over a separator the last row hides.
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
class TableView;
}  // namespace pf

class DescribeCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "DescribeCell";
    static std::shared_ptr<DescribeCell> dequeue(pf::TableView& tableView);
    DescribeCell();

    const std::shared_ptr<pf::Label>& title_label() const { return title_; }
    const std::shared_ptr<pf::Label>& body_label() const { return body_; }
    const std::shared_ptr<pf::View>& line_view() const { return line_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "DescribeCell"; }

private:
    std::shared_ptr<pf::Label> title_, body_;
    std::shared_ptr<pf::View> line_;
    double titleWidth_ = 0;
};
