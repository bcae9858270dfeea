#pragma once
// TitleDescribeCell: a title row of the composer's form: `title_label` placed
// `title_label_left_width` points from the left edge, across the row.
#include <memory>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}

class TitleDescribeCell : public pf::TableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "TitleDescribeCell";
    explicit TitleDescribeCell(const std::string& reuseIdentifier = kReuseIdentifier);

    const std::shared_ptr<pf::Label>& title_label() const { return title_label_; }
    double title_label_left_width = 15;

    void layoutSubviews() override;
    std::string typeName() const override { return "TitleDescribeCell"; }

private:
    std::shared_ptr<pf::Label> title_label_;
};
