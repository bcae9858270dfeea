#pragma once
// LotteryHonorRollTableViewCell: row 3 of a treasure draw's detail table, the honour roll's place:
// a top bar (screen width / 320 × 40 high) with the title "荣誉榜" (`rongyuLabel`) and the rules
// button "上榜规则" (`backBtn`), which asks the delegate to open the roll's rules. The screen puts
// a LotteryHonorRollView under the bar.
#include <memory>

#include "platform/lists/TableViewCell.h"

namespace pf {
class Button;
class Label;
}  // namespace pf

class LotteryHonorRollTableViewCellDelegate {
public:
    virtual ~LotteryHonorRollTableViewCellDelegate() = default;
    virtual void pushToLotterTopListViewController() = 0;
};

class LotteryHonorRollTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "LotteryHonorRollTableViewCell";
    static constexpr const char* kTitle = "荣誉榜";
    static constexpr const char* kRulesTitle = "上榜规则";
    static constexpr const char* kRulesButtonId = "honorRollRules";

    // A cell with its rules button wired.
    static std::shared_ptr<LotteryHonorRollTableViewCell> create();
    LotteryHonorRollTableViewCell(pf::TableViewCellStyle style = pf::TableViewCellStyle::Default,
                                  std::string reuseIdentifier = kIdentifier);

    std::shared_ptr<pf::Label> rongyuLabel;
    std::shared_ptr<pf::Button> rulesButton;
    std::weak_ptr<LotteryHonorRollTableViewCellDelegate> delegate;
    double top_view_height = 40;

    void backBtn();
    void layoutSubviews() override;
    std::string typeName() const override { return "LotteryHonorRollTableViewCell"; }

private:
    std::shared_ptr<pf::View> topView_;
};
