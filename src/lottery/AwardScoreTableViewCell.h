#pragma once
// AwardScoreTableViewCell: row 2 of a draw in progress, the prize points still to gather: the
// caption "剩余积分" (leftLabel) and the figure (rightLabel). The table keeps the row 0 to 10 points
// high, so the row mostly spaces the rows around it: the line shows only in a row that holds it
// whole. No selection highlight.
#include "widgets/BaseTableViewCell.h"

class AwardScoreTableViewCell : public BaseTableViewCell {
public:
    static constexpr const char* kIdentifier = "AwardScoreTableViewCell";

    AwardScoreTableViewCell(pf::TableViewCellStyle style = pf::TableViewCellStyle::Default,
                            std::string reuseIdentifier = kIdentifier);
    void layoutSubviews() override;
    std::string typeName() const override { return "AwardScoreTableViewCell"; }
};
