#pragma once
// LotteryDrawPartInCell: row 1 of a count-based or happy draw, the participation progress: the
// bar (`bgLayer`, x 10, y 10, the screen's width − 20 wide, 6 high), under it the participations
// needed (`all_number_label`, left), the participants (`joinPeople`, centre) and the
// participations still open (`residue_label`, right), and a caption (`title_label`, corners of
// radius 3) which the screen may hide or collapse (`setTitleHeight(0)`). The screen hosts the
// member's box below these. No selection highlight.
#include <memory>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Label;
}
class LotteryProgressBar;

class LotteryDrawPartInCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "LotteryDrawPartInCell";
    static constexpr double kTitleHeight = 18;

    LotteryDrawPartInCell(pf::TableViewCellStyle style = pf::TableViewCellStyle::Default,
                          std::string reuseIdentifier = kIdentifier);

    // setProcess: the fraction of the bar filled.
    void setProcess(double fraction);
    // title_label_height: the caption's height (0 collapses it).
    void setTitleHeight(double height);

    std::shared_ptr<pf::Label> title_label;
    std::shared_ptr<pf::Label> joinPeople;
    std::shared_ptr<pf::Label> all_number_label;
    std::shared_ptr<pf::Label> residue_label;
    std::shared_ptr<LotteryProgressBar> bgLayer;

    std::string typeName() const override { return "LotteryDrawPartInCell"; }
};
