#pragma once
// AwardProductIntroduceCell: row 4 of a draw detail, "奖品详情" (leftLabel), which opens the prize
// page; a separator line (`spearline`) along its top and an arrow at its right.
#include <memory>

#include "widgets/BaseTableViewCell.h"

class AwardProductIntroduceCell : public BaseTableViewCell {
public:
    static constexpr const char* kIdentifier = "AwardProductIntroduceCell";
    static constexpr const char* kTitle = "奖品详情";
    // The row's id: the screen's title says "奖品详情" too.
    static constexpr const char* kRowId = "prizeDetails";

    AwardProductIntroduceCell(pf::TableViewCellStyle style = pf::TableViewCellStyle::Default,
                              std::string reuseIdentifier = kIdentifier);

    std::shared_ptr<pf::View> spearline;

    void layoutSubviews() override;
    std::string typeName() const override { return "AwardProductIntroduceCell"; }
};
