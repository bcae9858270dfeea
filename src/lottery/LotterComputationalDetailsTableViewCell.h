#pragma once
// LotterComputationalDetailsTableViewCell: row 5 of a draw in progress, "计算详情" (leftLabel),
// which opens the draw's rules and formula.
#include <memory>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}

class LotterComputationalDetailsTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "LotterComputationalDetailsTableViewCell";
    static constexpr const char* kTitle = "计算详情";

    LotterComputationalDetailsTableViewCell(pf::TableViewCellStyle style = pf::TableViewCellStyle::Default,
                                            std::string reuseIdentifier = kIdentifier);

    std::shared_ptr<pf::Label> leftLabel;

    void layoutSubviews() override;
    std::string typeName() const override { return "LotterComputationalDetailsTableViewCell"; }
};
