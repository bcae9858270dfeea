#pragma once
// PointsPayTableViewCell: a row of the points payment sheet: a caption ("费用明细" or "入住人"),
// a name, a certificate or nights line and, on the fee row, the rooms and "¥price*nights晚".
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}

class PointsPayTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "PointsPayTableViewCell";
    static constexpr double kHeight = 60;

    PointsPayTableViewCell();

    const std::shared_ptr<pf::Label>& title() const { return title_; }
    const std::shared_ptr<pf::Label>& name() const { return name_; }
    const std::shared_ptr<pf::Label>& certifityAndNum() const { return certifityAndNum_; }
    const std::shared_ptr<pf::Label>& rooms() const { return rooms_; }
    const std::shared_ptr<pf::Label>& priceAndNum() const { return priceAndNum_; }

    void layoutSubviews() override;
    std::string typeName() const override { return "PointsPayTableViewCell"; }

private:
    std::shared_ptr<pf::Label> title_, name_, certifityAndNum_, rooms_, priceAndNum_;
};
