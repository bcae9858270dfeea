#pragma once
// ResultStateCell: row 0 of a draw detail, the state row: the state badge on the left (leftLabel,
// 50 × 21 from x 10) and the draw's name beside it (rightLabel, from x 70 to 15 points from the
// right edge, as many lines as it needs, vertically centred). The screen styles and fills both.
#include "widgets/BaseTableViewCell.h"

class ResultStateCell : public BaseTableViewCell {
public:
    static constexpr const char* kIdentifier = "ResultStateCell";
    static constexpr double kBadgeX = 10;
    static constexpr double kNameX = 70;

    ResultStateCell(pf::TableViewCellStyle style = pf::TableViewCellStyle::Default, std::string reuseIdentifier = kIdentifier);

    void layoutSubviews() override;
    std::string typeName() const override { return "ResultStateCell"; }
};
