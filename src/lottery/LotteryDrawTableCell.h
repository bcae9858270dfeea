#pragma once
// LotteryDrawTableCell: the row of a treasure draw decided by participation count or by time, in
// the hall and in the records: the prize picture (`drawImageView`), the name (`gameNameLabel`, two
// lines at most), three detail lines the screen fills (`integralLabel`, `gatherLabel`,
// `endDateLabel`), the participation track (`line_view`, rounded, into which the screen draws the
// progress with setProcess once it has added the track) and the join button (`luckButton`, as
// wide as 55 points of the 320-point design), whose tap goes to the delegate with the button (its
// tag says the draw). `imgView`, a badge, is hidden by the screens.
#include <memory>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf
class LotteryProgressBar;

class LuckDrawDelegate {
public:
    virtual ~LuckDrawDelegate() = default;
    virtual void luckDrawClick(pf::Button& button) = 0;
};

class LotteryDrawTableCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "LotteryDrawTableCell";

    LotteryDrawTableCell();

    // Draws the participation track into `line_view` (once, when the row is made), as wide as it,
    // corner radius `radius`.
    void addTrack(double radius);
    bool hasTrack() const { return track_ != nullptr; }
    // The share of the track drawn red (0…1).
    void setProcess(double fraction);

    void layoutSubviews() override;
    std::string typeName() const override { return "LotteryDrawTableCell"; }

    std::shared_ptr<pf::ImageView> drawImageView;
    std::shared_ptr<pf::Label> gameNameLabel;
    std::shared_ptr<pf::Label> integralLabel;
    std::shared_ptr<pf::Label> gatherLabel;
    std::shared_ptr<pf::Label> endDateLabel;
    std::shared_ptr<pf::Button> luckButton;
    std::shared_ptr<pf::View> line_view;
    std::shared_ptr<pf::ImageView> imgView;
    std::weak_ptr<LuckDrawDelegate> delegate;

private:
    void luckDrawClick();

    std::shared_ptr<LotteryProgressBar> track_;
};
