#pragma once
// LotteryHappyCountTableViewCell: the row of a happy draw decided by count: the prize picture
// (`productImgView`), the name (`productNameLabel`), the captions "总需: " and "剩余: " (their first
// three characters bold and grey) with the counts beside them (`allscoreLabel`, `lastscoreLabel`,
// right-aligned), the member's participations (`joinNumLabel`), the progress bar (a white track
// as wide as the screen less 128 points, its red fill set with setProcess) with its figure
// (`jinduLabel`) and the join button (`joinbtn`: 60 points of the 320-point design wide; on a
// 320-point screen 56 × 20 and the captions 8 points under the name), whose tap calls
// clikJoinBlock.
#include <functional>
#include <memory>
#include <string>

#include "platform/lists/TableViewCell.h"
#include "platform/ui/AttributedString.h"

namespace pf {
class Button;
class ImageView;
class Label;
}  // namespace pf
class LotteryProgressBar;

class LotteryHappyCountTableViewCell : public pf::TableViewCell {
public:
    static constexpr const char* kIdentifier = "LotteryHappyCountTableViewCell";
    static constexpr const char* kJoinTitle = "立即参与";

    LotteryHappyCountTableViewCell();

    // The share of the bar drawn red (0…1).
    void setProcess(double fraction);
    // setTheText:toinIndex: the text with its first `n` characters grey (128, 128, 128) in bold
    // 12 + step (a text shorter than `n` stays plain).
    static pf::AttributedString setTheText(const std::string& text, long n);
    // The join button and the participation line as the layout has them (a reused row).
    void showJoinable();
    // The member has joined a once-only draw: the button greyed "已参与", the line hidden.
    void showJoined();

    std::string typeName() const override { return "LotteryHappyCountTableViewCell"; }

    std::shared_ptr<pf::ImageView> productImgView;
    std::shared_ptr<pf::Label> productNameLabel;
    std::shared_ptr<pf::Label> zongxulabel;
    std::shared_ptr<pf::Label> shengyuLabel;
    std::shared_ptr<pf::Label> allscoreLabel;
    std::shared_ptr<pf::Label> lastscoreLabel;
    std::shared_ptr<pf::Label> joinNumLabel;
    std::shared_ptr<pf::Label> jinduLabel;
    std::shared_ptr<pf::Label> jindutextLabel;
    std::shared_ptr<pf::View> progressContainView;
    std::shared_ptr<pf::Button> joinbtn;
    std::shared_ptr<LotteryProgressBar> bgLayer;
    std::function<void()> clikJoinBlock;
};
