#pragma once
// LotteryResultTableViewCell: the records' row of a revealed draw, on a light panel (`backView`):
// the prize picture (`drawImageView`), the name (`gameNameLabel`), three lines about the draw
// (`integralLabel`, `gatherLabel`, `enddateLabel`), four about its result (`label1` the winner,
// `label2` the winner's participations, `label3` the lucky number, `label4` when it was
// revealed) and the won / not won badge (`imgView`). `margingatherLabel` is the distance of
// `gatherLabel` from its place under `integralLabel` (−18: the lines move up over a hidden
// `integralLabel`).
#include <memory>

#include "platform/lists/TableViewCell.h"

namespace pf {
class ImageView;
class Label;
}  // namespace pf

class LotteryResultTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "LotteryResultTableViewCell";

    LotteryResultTableViewCell();

    void layoutSubviews() override;
    std::string typeName() const override { return "LotteryResultTableViewCell"; }

    std::shared_ptr<pf::View> backView;
    std::shared_ptr<pf::ImageView> drawImageView;
    std::shared_ptr<pf::Label> gameNameLabel;
    std::shared_ptr<pf::Label> integralLabel;
    std::shared_ptr<pf::Label> gatherLabel;
    std::shared_ptr<pf::Label> enddateLabel;
    std::shared_ptr<pf::Label> label1;
    std::shared_ptr<pf::Label> label2;
    std::shared_ptr<pf::Label> label3;
    std::shared_ptr<pf::Label> label4;
    std::shared_ptr<pf::ImageView> imgView;
    double margingatherLabel = 0;
};
