#pragma once
// LotteryAllRecordTableViewCell: the heading row of all participation records (row 6 of a draw in
// progress, row 5 of a revealed one), "所有参与记录" (`alljoinLabel`).
#include <memory>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}

class LotteryAllRecordTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "LotteryAllRecordTableViewCell";
    static constexpr const char* kTitle = "所有参与记录";

    LotteryAllRecordTableViewCell(pf::TableViewCellStyle style = pf::TableViewCellStyle::Default,
                                  std::string reuseIdentifier = kIdentifier);

    std::shared_ptr<pf::Label> alljoinLabel;

    void layoutSubviews() override;
    std::string typeName() const override { return "LotteryAllRecordTableViewCell"; }
};
